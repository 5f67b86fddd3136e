/*
 * Puts single lines of a site or feed list through `helpers::OptionList`, using the readers that
 * `optionListReaders()` supplies, and compares what comes back. The table test calls
 * `OptionList::entry`, which yields an id, name and value or else a problem. The other test calls
 * `check` on a list that already holds a site and expects the line to store or a `ListProblem`.
 * Both share one fixed date and calendar, so the results don't depend on the day they run.
 */
#include "helpers/lists/OptionList.hpp"
#include "platform/signals/web/WebOptionReaders.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using helpers::ListFormat;
using helpers::ListProblem;
using Kind = helpers::ListProblemKind;

// Must stay above `now`, which is built from it: globals in one file are initialised in the order
// they are defined.
const core::Calendar utc = *core::Calendar::inTimeZone("UTC");
const core::Date now = *utc.date(2026, 12, 18, 10);

// The editor reads a site or feed line as the sources do, and says why the sources would skip it.
TEST(OptionListReaders, SiteAndFeedLinesReadAsTheSourcesReadThem) {
    const auto readers = optionListReaders();
    struct Case {
        ListFormat format;
        std::string_view line;
        std::string id; // empty: unreadable with `problem`
        std::optional<std::string> name;
        std::string value;
        // Compared only in rows with an empty id; rows that read leave it at the default.
        Kind problem = Kind::unreadable;
    };
    const std::vector<Case> cases{
        {ListFormat::sites, "Shop = https://shop.example.org/", "https://shop.example.org/", "Shop",
         "https://shop.example.org/"},
        {ListFormat::sites, "db.example.org:5432", "tcp://db.example.org:5432", {}, "db.example.org:5432"},
        {ListFormat::sites, "db.example.org", "", {}, "", Kind::needsPort},
        {ListFormat::sites, "db.example.org:99999", "", {}, "", Kind::badPort},
        {ListFormat::sites, "http://shop.example.org", "", {}, "", Kind::plainHTTP},
        {ListFormat::sites, "not an address", "", {}, "", Kind::notAnAddress},
        {ListFormat::feeds, "Pet = github.com/kobble/pet", "https://github.com/kobble/pet/releases.atom", "Pet",
         "github.com/kobble/pet"},
        {ListFormat::feeds, "https://www.youtube.com/@somebody", "", {}, "", Kind::needsChannelID},
        {ListFormat::feeds, "http://blog.example.org/feed.xml", "", {}, "", Kind::plainHTTP},
        {ListFormat::feeds, "https://github.com/kobble", "", {}, "", Kind::notAnAddress},
    };
    for (const auto& c : cases) {
        const auto entry = helpers::OptionList::entry(c.line, c.format, now, utc, readers);
        if (c.id.empty()) {
            EXPECT_EQ(entry.problem, ListProblem{c.problem}) << c.line;
            continue;
        }
        EXPECT_FALSE(entry.problem) << c.line;
        EXPECT_EQ(entry.id, c.id) << c.line;
        EXPECT_EQ(entry.name, c.name) << c.line;
        EXPECT_EQ(entry.value, c.value) << c.line;
    }
}

TEST(OptionListReaders, ASiteTypedWithANameIsStoredAsItsLabel) {
    const auto readers = optionListReaders();
    const helpers::OptionList sites("https://shop.example.org", ListFormat::sites, now, utc, readers);
    const auto added = sites.check({.name = "Status", .value = "https://status.example.org"}, 10, now, utc, readers);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->line, "Status = https://status.example.org");
    EXPECT_EQ(added->name, "Status");
    EXPECT_EQ(sites.check({.value = "https://shop.example.org"}, 10, now, utc, readers),
              std::unexpected(ListProblem{Kind::duplicate}));
    // The first `check` accepted this same address, so the colon in the name is what gets it
    // refused. `sites` is const and never took that entry in, so no duplicate is reported here.
    EXPECT_EQ(sites.check({.name = "a:b", .value = "https://status.example.org"}, 10, now, utc, readers),
              std::unexpected(ListProblem{Kind::badName}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
