/*
 * Checks how the kept deliveries of an inbox become the rows a page shows, and how a long list is
 * cut short. A test fills a Rows value, whose fields stand for the inbox, the friends, the muted
 * senders, the mode and the desktop, and rows() hands them to inboxRows together with one fixed
 * time. Plays and deadlines are set relative to that time, so the results do not depend on the
 * real clock. CappedRows is tested by itself, on bare counts.
 */
#include "ui/deliveries/InboxRows.hpp"

#include "friends/records/Friend.hpp"
#include "ui/fixtures/KeptDeliveries.hpp"
#include "ui/fixtures/ShippedContent.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using deliveries::DeliveryInbox;
using Mode = app::DeliveryReceiveMode;

constexpr core::Date now = core::Date::fromSeconds(1'800'000'000);

struct Rows {
    std::shared_ptr<const content::ContentBundle> content = test::shippedContent();
    DeliveryInbox inbox;
    std::vector<friends::Friend> friends{{.id = "h-Sam1", .displayName = "Sam"}};
    std::set<std::string> muted;
    Mode mode = Mode::play;
    bool guest = false;

    // An empty envelope stands for the readable hello one. The returned reference points into
    // inbox.items, so use it before adding again.
    DeliveryInbox::Item& add(std::uint8_t n, std::string envelope = {}) {
        inbox.items.push_back(test::keptDelivery(
            n, now, envelope.empty() ? test::helloEnvelope(content->deliveries) : std::move(envelope)));
        return inbox.items.back();
    }
    std::vector<InboxRow> rows() const {
        return inboxRows({.inbox = inbox,
                          .catalog = content->deliveries,
                          .friends = friends,
                          .mode = mode,
                          .muted = muted,
                          .guestOnDesktop = guest,
                          .now = now});
    }
};

TEST(InboxRows, ShowTheNewestFirstWithTheirWordsMoodAndSender) {
    Rows r;
    r.add(1);
    // Added last, it must come out as row 0. Kim's id is not among the friends, so the name comes
    // from fromName; with no pet to name, the title ends after "Kim's ".
    r.add(2, "{}").fromName = "Kim";
    r.inbox.items.back().from = "h-Kim3";
    const auto rows = r.rows();
    ASSERT_EQ(rows.size(), 2u);
    // An unreadable delivery keeps its row, without a pet or words.
    EXPECT_EQ(rows[0].title, "Kim's ");
    EXPECT_FALSE(rows[0].script || rows[0].moodName);
    EXPECT_EQ(rows[0].face, core::Mood::neutral);
    EXPECT_EQ(rows[0].words, "");
    EXPECT_EQ(rows[1].title, "Sam's Pip");
    EXPECT_EQ(rows[1].moodName, "Cheerful");
    EXPECT_EQ(rows[1].face, core::Mood::happy);
    EXPECT_EQ(rows[1].words, "hi Sam! I came all this way. \u00B7 okay, that's all. bye!");
}

// Sam met, with plays of Sam's earlier today and of anyone's in the last hour.
void metWithPlays(Rows& r, int fromSam, int fromOthers) {
    r.inbox.met.insert("h-Sam1");
    // Two hours back is outside the hourly count, so these use up Sam's daily plays: two of them
    // leave "1 left today", which makes three a day.
    for (int i = 0; i < fromSam; ++i)
        r.inbox.plays.push_back({"h-Sam1", now.adding(-7200 - i)});
    for (int i = 0; i < fromOthers; ++i)
        r.inbox.plays.push_back({"h-Kim3", now.adding(-60 - i)});
}

// set is a plain function pointer, so its lambdas cannot capture. A note of nullopt means the row
// must have no note at all, not an empty one.
struct StateCase {
    const char* name;
    void (*set)(Rows&);
    bool canPlay;
    bool expired;
    std::optional<std::string> note;
};

TEST(InboxRows, OfferWhatTheDeliveryCanStillDo) {
    const StateCase cases[] = {
        {"new sender", [](Rows&) {}, true, false, std::nullopt},
        {"met, two of its plays today", [](Rows& r) { metWithPlays(r, 2, 0); }, true, false,
         "Plays by itself: 1 left today from Sam; the rest wait here"},
        {"met, three plays by anyone this hour", [](Rows& r) { metWithPlays(r, 0, 3); }, true, false,
         "It waits here. More play by themselves later."},
        {"met, asks first", [](Rows& r) { r.inbox.met.insert("h-Sam1"), r.mode = Mode::ask; }, true, false,
         std::nullopt},
        {"met, played", [](Rows& r) { r.inbox.met.insert("h-Sam1"), r.inbox.items[0].played = true; }, true,
         false, std::nullopt},
        {"a delivery pet is out", [](Rows& r) { r.guest = true; }, false, false, std::nullopt},
        {"time up this very second",
         [](Rows& r) { r.inbox.met.insert("h-Sam1"), r.inbox.items[0].playableUntil = now; }, false, true,
         std::nullopt},
    };
    for (const auto& c : cases) {
        Rows r;
        r.add(1);
        // After add(1), because some cases change items[0]. The last one sets playableUntil to
        // exactly now, which already counts as expired.
        c.set(r);
        const InboxRow row = r.rows().at(0);
        EXPECT_EQ(row.canPlay, c.canPlay) << c.name;
        EXPECT_EQ(row.expired, c.expired) << c.name;
        EXPECT_EQ(row.autoPlayNote, c.note) << c.name;
        EXPECT_FALSE(row.muted) << c.name;
    }
    Rows r;
    r.add(1);
    r.muted.insert("h-Sam1");
    EXPECT_TRUE(r.rows().at(0).muted);
}

TEST(InboxRows, NineKeptShowEightAndOneMore) {
    CappedRows capped;
    EXPECT_EQ(capped.visible(9), 8u);
    EXPECT_EQ(capped.hidden(9), 1u);
    capped.showMore();
    EXPECT_EQ(capped.visible(9), 9u);
    EXPECT_EQ(capped.hidden(9), 0u);
    // Three rows are under the cap of eight, so nothing is hidden, where a bare unsigned 3 - 8
    // would wrap round to a huge count.
    EXPECT_EQ(CappedRows{}.hidden(3), 0u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
