/*
 * Checks when the mailbox asks whether something is waiting and when the answer brings a sync
 * forward. The first test feeds plain facts and a fixed time to mailboxQuestionDue; the others
 * drive a MailboxTick whose household facts come from fake doors and whose friends' facts come
 * from HeldMailbox. A tick that finds the question due calls ask, the test answers through the
 * kept callback, and a sync may follow. Time in the rig stands still: the tests pass growing
 * counts to tick while the clock and the last sync stay put.
 */
#include "app/deliveries/MailboxTick.hpp"
#include "app/fixtures/FakeDoors.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// The rule takes the time as an argument, so the rows can place a sync or an invitation an exact
// number of seconds before this instant.
constexpr core::Date now = core::Date::fromSeconds(1'800'000'000);

// A joined household with a friend, at its desk, synced 100 s ago on a 300 s poll.
MailboxFacts askable() {
    // Every field here lets the question through, so a row that changes one of them shows the
    // effect of that field alone.
    return {.online = true,
            .joined = true,
            .oldEnough = true,
            .anyFriends = true,
            .lastInviteAt = std::nullopt,
            .idleSeconds = 10,
            .screenLocked = false,
            .lastFriendsRefresh = now.adding(-100),
            .pollInterval = 300};
}

// The change is a plain function pointer, which works because the lambdas in the table capture
// nothing.
struct DueCase {
    const char* name;
    void (*change)(MailboxFacts&);
    bool due;
};

TEST(MailboxTick, AsksOnlyWhenSomeoneCouldHaveSentAndTheSyncIsNeitherJustPastNorNear) {
    // The rows sit close on both sides of each limit. With a 300 s poll, a sync 294 s ago leaves 6
    // s and still asks, while 296 s ago leaves 4 s and waits for the regular sync. The 900 s row,
    // with 10 s left, shows that the limit follows the poll and not a fixed age.
    const DueCase cases[] = {
        {"askable", [](MailboxFacts&) {}, true},
        {"offline", [](MailboxFacts& f) { f.online = false; }, false},
        {"not joined", [](MailboxFacts& f) { f.joined = false; }, false},
        {"too young", [](MailboxFacts& f) { f.oldEnough = false; }, false},
        {"no friends, never invited", [](MailboxFacts& f) { f.anyFriends = false; }, false},
        {"no friends, invited 3 days ago",
         [](MailboxFacts& f) { f.anyFriends = false, f.lastInviteAt = now.adding(-3 * 86'400); }, true},
        {"no friends, invited 8 days ago",
         [](MailboxFacts& f) { f.anyFriends = false, f.lastInviteAt = now.adding(-8 * 86'400); }, false},
        {"idle 299 s", [](MailboxFacts& f) { f.idleSeconds = 299; }, true},
        {"idle 300 s", [](MailboxFacts& f) { f.idleSeconds = 300; }, false},
        {"screen locked", [](MailboxFacts& f) { f.screenLocked = true; }, false},
        {"synced 20 s ago", [](MailboxFacts& f) { f.lastFriendsRefresh = now.adding(-20); }, false},
        {"synced 25 s ago", [](MailboxFacts& f) { f.lastFriendsRefresh = now.adding(-25); }, true},
        {"synced 294 s ago", [](MailboxFacts& f) { f.lastFriendsRefresh = now.adding(-294); }, true},
        {"synced 296 s ago", [](MailboxFacts& f) { f.lastFriendsRefresh = now.adding(-296); }, false},
        {"never synced", [](MailboxFacts& f) { f.lastFriendsRefresh = {}; }, false},
        {"synced 890 s ago on a 900 s poll",
         [](MailboxFacts& f) { f.lastFriendsRefresh = now.adding(-890), f.pollInterval = 900; }, true},
    };
    for (const auto& c : cases) {
        // Each row starts from fresh facts, so a change never carries over to the next one.
        MailboxFacts facts = askable();
        c.change(facts);
        EXPECT_EQ(mailboxQuestionDue(facts, now), c.due) << c.name;
    }
}

// The friends' side of the mailbox: a household with a friend, synced at `synced`, holding each
// question and sync until the test answers it.
struct HeldMailbox final : FriendsMailbox {
    bool friends = true;
    std::optional<core::Date> synced;
    double poll = 300;
    bool healthy = false;
    std::optional<std::string> pulse;
    // Answered callbacks stay in the list, so its size is the number of questions asked so far and
    // the last entry is the newest.
    std::vector<std::function<void(std::optional<Answer>)>> questions;
    std::vector<std::function<void()>> syncs;

    bool anyFriends() const override { return friends; }
    std::optional<core::Date> lastSync() const override { return synced; }
    double pollInterval() const override { return poll; }
    bool linkHealthy() const override { return healthy; }
    std::optional<std::string> lastPulse() const override { return pulse; }
    void ask(std::function<void(std::optional<Answer>)> done) override {
        questions.push_back(std::move(done));
    }
    void sync(std::function<void()> done) override { syncs.push_back(std::move(done)); }
};

// The question over the fake doors of a joined household at its desk, synced 100 s ago on a
// 300 s poll.
struct MailboxRig {
    test::FakeDoors doors;
    std::unique_ptr<HeldMailbox> held = std::make_unique<HeldMailbox>();
    // The reference must be bound before tick takes the pointer. Members are initialised in the
    // order they are declared, and moving a unique_ptr leaves the object where it was, so the
    // reference stays good for as long as tick keeps the mailbox.
    HeldMailbox& mailbox = *held;
    MailboxTick tick{doors.doors(), std::move(held)};

    MailboxRig() {
        doors.joined = true;
        doors.snapshot.idleSeconds = 10;
        // Measured from the fake clock of the doors, not from the constant used by the first test.
        mailbox.synced = clock().adding(-100);
    }
    core::Date clock() const { return doors.f.clock->now(); }
};

TEST(MailboxTick, ReadsTheHouseholdThroughTheDoorsAndTheFriendsThroughItsMailbox) {
    const struct {
        const char* name;
        void (*change)(MailboxRig&);
        bool asks;
    } cases[] = {
        {"askable", [](MailboxRig&) {}, true},
        {"offline", [](MailboxRig& r) { r.doors.online = false; }, false},
        {"not joined", [](MailboxRig& r) { r.doors.joined = false; }, false},
        {"too young", [](MailboxRig& r) { r.doors.oldEnough = false; }, false},
        {"screen locked", [](MailboxRig& r) { r.doors.screenLocked = true; }, false},
        {"idle", [](MailboxRig& r) { r.doors.snapshot.idleSeconds = MailboxTick::idleLimit; }, false},
        {"no friends", [](MailboxRig& r) { r.mailbox.friends = false; }, false},
        {"no friends, just invited",
         [](MailboxRig& r) {
             r.mailbox.friends = false;
             r.doors.settings.lastInviteAt = r.clock().adding(-60);
         },
         true},
        {"never synced", [](MailboxRig& r) { r.mailbox.synced.reset(); }, false},
        {"the regular sync near", [](MailboxRig& r) { r.mailbox.poll = 103; }, false},
    };
    // In the last row a poll of 103 s with a sync 100 s ago leaves 3 s, too near the regular sync
    // to ask.
    for (const auto& c : cases) {
        MailboxRig rig;
        c.change(rig);
        rig.tick.tick(30);
        EXPECT_EQ(rig.mailbox.questions.size(), c.asks ? 1u : 0u) << c.name;
    }
}

struct AnswerCase {
    const char* name;
    // Empty means that the question failed, which is different from an answer with nothing waiting
    // and no pulse.
    std::optional<MailboxTick::Answer> answer;
    std::optional<std::string> lastPulse;
    bool syncs;
};

TEST(MailboxTick, SyncsEarlyOnlyWhenTheAnswerHasSomethingNew) {
    using Answer = MailboxTick::Answer;
    // Either a waiting count above zero or a pulse that differs from the kept one brings a sync.
    // An answer without a pulse is no difference, even when one was kept.
    const AnswerCase cases[] = {
        {"nothing waiting, same pulse", Answer{0, "p1"}, "p1", false},
        {"nothing waiting, no pulse", Answer{0, std::nullopt}, "p1", false},
        {"nothing waiting, new pulse", Answer{0, "p2"}, "p1", true},
        {"a pulse before any sync kept one", Answer{0, "p1"}, std::nullopt, true},
        {"one waiting", Answer{1, "p1"}, "p1", true},
        {"the question failed", std::nullopt, "p1", false},
    };
    for (const auto& c : cases) {
        MailboxRig rig;
        rig.mailbox.pulse = c.lastPulse;
        rig.tick.tick(30);
        ASSERT_EQ(rig.mailbox.questions.size(), 1u) << c.name;
        EXPECT_TRUE(rig.tick.asking());
        // The facts are still askable here; it is the open question alone that makes a further one
        // not due.
        EXPECT_FALSE(rig.tick.questionDue(rig.clock())) << c.name;
        rig.tick.tick(90);
        EXPECT_EQ(rig.mailbox.questions.size(), 1u) << c.name << ": one question at a time";

        // Answering by hand splits the question from the sync, so the state between the two can be
        // checked.
        rig.mailbox.questions[0](c.answer);
        EXPECT_EQ(rig.mailbox.syncs.size(), c.syncs ? 1u : 0u) << c.name;
        if (c.syncs) {
            EXPECT_TRUE(rig.tick.asking()) << c.name << ": still asking while the sync runs";
            // The asking ends with the callback of the sync, not with the answer, when a sync was
            // started.
            rig.mailbox.syncs[0]();
        }
        EXPECT_FALSE(rig.tick.asking()) << c.name;
        // HeldMailbox does not move its last sync when a sync is done, so the household is still
        // 100 s into its poll and the next question is due.
        rig.tick.tick(150);
        EXPECT_EQ(rig.mailbox.questions.size(), 2u) << c.name << ": asks again the next minute";
    }
}

TEST(MailboxTick, AHealthyLiveLinkLeavesItToEveryFifthMinute) {
    MailboxRig rig;
    rig.mailbox.healthy = true;
    // With the clock standing still, a poll of an hour leaves 3500 s to the regular sync, so its
    // nearness plays no part here.
    rig.mailbox.poll = 3600;
    std::vector<std::int64_t> asked;
    // The counts run 30, 90, 150 and so on, one tick a minute for an hour.
    for (std::int64_t count = 30; count < 3600; count += 60) {
        const auto before = rig.mailbox.questions.size();
        rig.tick.tick(count);
        if (rig.mailbox.questions.size() == before) continue;
        asked.push_back(count);
        // Each question has to be answered, or the open one would hold back those after it. This
        // answer holds nothing new, so no sync starts either.
        rig.mailbox.questions.back()(MailboxTick::Answer{0, std::nullopt});
        // The link goes bad after the third question, so the same run also covers the return to
        // asking each minute.
        if (count == 630) rig.mailbox.healthy = false;
    }
    // While the link is healthy the questions are 300 counts apart; from 690 on they come every
    // 60.
    std::vector<std::int64_t> expected{30, 330, 630};
    for (std::int64_t count = 690; count < 3600; count += 60)
        expected.push_back(count);
    EXPECT_EQ(asked, expected);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
