/*
 * Checks the tools that rules share: the memory of keys already fired, and the queries that pick
 * meetings, classes, keywords and running apps out of a HelperContext. The query tests pair a
 * fixed snapshot with a definition whose option defaults carry the values under test. The last
 * test holds the rules against the catalogue file in the source tree, so KOBBLE_SOURCE_DIR has to
 * point there.
 */
#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "helpers/rules/KnownApps.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using Kind = content::HelperOptionDefinition::Kind;

// After a and k0 to k399, 401 keys have come in, so a, the oldest, has dropped out. Asking for k0
// returns false and doesn't renew its age, which is why the return of a pushes out k0 and not k1.
TEST(FiredSet, FiresOnceAndForgetsTheOldestBeyondFourHundred) {
    FiredSet fired;
    EXPECT_TRUE(fired.once("a"));
    EXPECT_FALSE(fired.once("a"));
    for (int i = 0; i < 400; ++i)
        EXPECT_TRUE(fired.once("k" + std::to_string(i)));
    EXPECT_EQ(fired.keys.size(), 400U);
    EXPECT_FALSE(fired.once("k0"));
    EXPECT_TRUE(fired.once("a")) << "fell out, so new again";
    EXPECT_FALSE(fired.once("a"));
    EXPECT_TRUE(fired.once("k0")) << "pushed out by the return of a";
    // order runs from oldest to newest, so the key added last is at its back. It has to stay as
    // long as keys, at 400.
    EXPECT_EQ(fired.order.size(), 400U);
    EXPECT_EQ(fired.order.back(), "k0");
}

signals::CalendarEvent event(std::string id, std::string calendar) {
    return {
        .id = std::move(id), .title = "t", .start = at(), .end = at(1800), .calendarID = std::move(calendar)};
}

// What the meeting and class queries keep of a fixed snapshot, for each calendars option.
TEST(ContextQueries, MeetingsAndClassesKeepBusyEventsOfTheChosenCalendars) {
    signals::SignalSnapshot snapshot;
    snapshot.events = {event("work", "w"), event("home", "h"),     event("allDay", "w"),
                       event("free", "w"), event("declined", "w"), event("unanswered", "w")};
    // The indexes follow the list above, so reordering it would put the flags on the wrong events.
    snapshot.events[2].isAllDay = true;
    snapshot.events[3].isFree = true;
    snapshot.events[4].declined = true;
    snapshot.events[5].notAnswered = true;
    // The class calendar counts in classes whatever the option says, even when just h is chosen.
    // The exams calendar appears in none of the expected lists.
    snapshot.planner = {event("maths", "kobble.planner.classes"), event("exam", "kobble.planner.exams")};

    const auto ids = [](const std::vector<signals::CalendarEvent>& events) {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e.id);
        return out;
    };
    using Ids = std::vector<std::string>;
    // The text "all", a missing option and an empty array each mean all calendars. An array or a
    // bare string selects by calendar id: h leaves home, and w leaves work and, where allowed,
    // unanswered. classes keeps unanswered events without a flag for it.
    const struct {
        std::optional<content::JSONValue> calendars; // none: the helper has no such option
        Ids meetings;
        Ids meetingsWithUnanswered;
        Ids classes;
    } cases[] = {
        {"all", {"work", "home"}, {"work", "home", "unanswered"}, {"work", "home", "unanswered", "maths"}},
        {std::nullopt,
         {"work", "home"},
         {"work", "home", "unanswered"},
         {"work", "home", "unanswered", "maths"}},
        {content::JSONValue::Array{},
         {"work", "home"},
         {"work", "home", "unanswered"},
         {"work", "home", "unanswered", "maths"}},
        {content::JSONValue::Array{"h"}, {"home"}, {"home"}, {"home", "maths"}},
        {"w", {"work"}, {"work", "unanswered"}, {"work", "unanswered", "maths"}},
    };
    for (const auto& c : cases) {
        // The context below points to this entry, so it has to be a named local that outlives the
        // context.
        content::HelperDefinition entry =
            c.calendars ? helperEntry("heads", {option("calendars", Kind::calendars, *c.calendars)})
                        : helperEntry("heads");
        // The options get nothing besides the entry, so the queries see the defaults written in
        // the definition.
        const HelperContext context{.now = at(),
                                    .calendar = utc(),
                                    .snapshot = snapshot,
                                    .options = HelperOptions(entry, {}),
                                    .definition = &entry};
        const std::string why = c.calendars ? c.calendars->description() : "missing";
        EXPECT_EQ(ids(meetings(context, "calendars", false)), c.meetings) << why;
        EXPECT_EQ(ids(meetings(context, "calendars", true)), c.meetingsWithUnanswered) << why;
        EXPECT_EQ(ids(classes(context, "calendars")), c.classes) << why;
    }
}

TEST(ContextQueries, KeywordsAndRunningApps) {
    content::HelperDefinition entry =
        helperEntry("live", {option("keywords", Kind::list, "Live, STREAM,live,Ärger")});
    signals::SignalSnapshot snapshot;
    snapshot.runningApps = {"obs", "org.kde.kdenlive", "firefox"};
    const HelperContext context{.now = at(),
                                .calendar = utc(),
                                .snapshot = snapshot,
                                .options = HelperOptions(entry, {}),
                                .definition = &entry};
    // The text is split at commas, trimmed and lower-cased, including the Ä outside ASCII.
    // Repeated words stay, so live comes twice.
    EXPECT_EQ(keywords(context, "keywords"), (std::vector<std::string>{"live", "stream", "live", "ärger"}));
    // An option the definition lacks gives an empty list, not an error.
    EXPECT_TRUE(keywords(context, "missing").empty());

    using Apps = std::set<std::string>;
    EXPECT_EQ(appRunning(context, {"OBS"}), Apps{"obs"});
    // The result holds the ids that are running, not the names asked for: Kdenlive is found as
    // org.kde.kdenlive, and Shotcut adds nothing because it isn't running.
    EXPECT_EQ(appRunning(context, {"OBS", "Kdenlive", "Shotcut"}), (Apps{"obs", "org.kde.kdenlive"}));
    EXPECT_EQ(appRunning(context, {"firefox"}), Apps{"firefox"}) << "an entry id stands for itself";
    EXPECT_TRUE(appRunning(context, {"obs studio", "kdenlive"}).empty()) << "names match exactly";
    // A name without a known desktop id comes back unchanged as the sole candidate.
    EXPECT_EQ(KnownApps::desktopIds("Final Cut Pro"), std::vector<std::string>{"Final Cut Pro"});
}

TEST(HelperRules, EveryRuleAnswersToAHelperOfTheCatalogue) {
    std::ifstream file(std::string(KOBBLE_SOURCE_DIR) + "/content/helpers.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto catalog = content::HelperCatalog::decode(text.str());
    // Must stop the test on failure, since the loop dereferences the catalogue.
    ASSERT_TRUE(catalog.has_value());
    // The check runs from the rules to the catalogue, so a catalogue helper without a rule doesn't
    // fail it. Key and id have to agree because rules are looked up by key.
    for (const auto& [id, rule] : HelperRules::all()) {
        EXPECT_EQ(rule->id(), id);
        EXPECT_NE(catalog->helper(id), nullptr) << id;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
