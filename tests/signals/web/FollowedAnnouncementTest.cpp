#include "signals/web/FollowedAnnouncement.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

const FollowedFeed releases{
    .label = "", .url = "https://code.example.org/pet/releases.atom", .kind = FollowedFeed::Kind::release};

Headline entry(int n, std::optional<double> published = std::nullopt) {
    std::optional<core::Date> date;
    if (published) date = core::Date::fromSeconds(*published);
    return {.id = "e" + std::to_string(n),
            .title = "Entry " + std::to_string(n),
            .link = "https://code.example.org/" + std::to_string(n),
            .source = "Pet releases",
            .published = date};
}

std::vector<std::string> titles(const std::vector<FollowedItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items)
        out.push_back(item.title);
    return out;
}

TEST(FollowedAnnouncement, FirstReadOnlyRemembers) {
    std::vector<Headline> document;
    for (int n = 0; n < 15; ++n)
        document.push_back(entry(n, n));
    const auto first = FollowedAnnouncement::of(document, releases, std::nullopt);
    EXPECT_TRUE(first.fresh.empty());
    EXPECT_EQ(first.seen.size(), 15u);
}

TEST(FollowedAnnouncement, AnnouncesTheThreeNewestOldestFirst) {
    const auto first = FollowedAnnouncement::of({entry(1, 100)}, releases, std::nullopt);
    // Five new entries, out of date order, one undated (the most distant past).
    const std::vector<Headline> later{entry(7, 700), entry(5, 500), entry(8),
                                      entry(6, 600), entry(9, 900), entry(1, 100)};
    const auto next = FollowedAnnouncement::of(later, releases, first.seen);
    EXPECT_EQ(titles(next.fresh), (std::vector<std::string>{"Entry 6", "Entry 7", "Entry 9"}));
    ASSERT_FALSE(next.fresh.empty());
    EXPECT_EQ(next.fresh[0].id, "https://code.example.org/pet/releases.atom#e6");
    EXPECT_EQ(next.fresh[0].feed, "Pet releases"); // an empty label names nothing
    // The two older new entries are remembered, not announced later.
    EXPECT_TRUE(FollowedAnnouncement::of(later, releases, next.seen).fresh.empty());
}

TEST(SeenIds, DropsTheIdMetLongestAgo) {
    SeenIds seen(3);
    for (const char* id : {"a", "b", "c"})
        seen.insert(id);
    seen.insert("a"); // met again: now the newest
    seen.insert("d");
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen.contains("b"));
    for (const char* id : {"a", "c", "d"})
        EXPECT_TRUE(seen.contains(id)) << id;
}

// A long-lived feed past the bound keeps what it met last, so its older entries are not news again.
TEST(FollowedAnnouncement, KeepsTheNewestIdsPastTheBound) {
    std::vector<Headline> archive;
    for (int n = 0; n < int(FollowedAnnouncement::remembered); ++n)
        archive.push_back(entry(n, n));
    auto read = FollowedAnnouncement::of(archive, releases, std::nullopt);
    const std::vector<Headline> latest{entry(5000, 5000), archive.back()};
    read = FollowedAnnouncement::of(latest, releases, std::move(read.seen));
    EXPECT_EQ(titles(read.fresh), (std::vector<std::string>{"Entry 5000"}));
    EXPECT_EQ(read.seen.size(), FollowedAnnouncement::remembered);
    // The feed's next page still lists the recent half of the archive: none of it is news.
    std::vector<Headline> page(archive.begin() + 1000, archive.end());
    page.push_back(entry(5000, 5000));
    EXPECT_TRUE(FollowedAnnouncement::of(page, releases, std::move(read.seen)).fresh.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
