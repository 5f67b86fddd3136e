#include "app/deliveries/MailboxTick.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

constexpr core::Date now = core::Date::fromSeconds(1'800'000'000);

// A joined household with a friend, at its desk, synced 100 s ago on a 300 s poll.
MailboxFacts askable() {
    return {.online = true,
            .joined = true,
            .identity = true,
            .oldEnough = true,
            .anyFriends = true,
            .lastInviteAt = std::nullopt,
            .idleSeconds = 10,
            .screenLocked = false,
            .lastFriendsRefresh = now.adding(-100),
            .pollInterval = 300};
}

struct DueCase {
    const char* name;
    void (*change)(MailboxFacts&);
    bool due;
};

TEST(MailboxTick, AsksOnlyWhenSomeoneCouldHaveSentAndTheSyncIsNeitherJustPastNorNear) {
    const DueCase cases[] = {
        {"askable", [](MailboxFacts&) {}, true},
        {"offline", [](MailboxFacts& f) { f.online = false; }, false},
        {"not joined", [](MailboxFacts& f) { f.joined = false; }, false},
        {"no identity", [](MailboxFacts& f) { f.identity = false; }, false},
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
        MailboxFacts facts = askable();
        c.change(facts);
        EXPECT_EQ(mailboxQuestionDue(facts, now), c.due) << c.name;
    }
}

// A mailbox over a clock the test moves, answering what the test says.
struct MailboxRig {
    MailboxFacts facts = askable();
    core::Date clock = now;
    bool healthy = false;
    std::optional<std::string> lastPulse;
    std::vector<std::function<void(std::optional<MailboxTick::Answer>)>> questions;
    std::vector<std::function<void()>> syncs;
    MailboxTick tick{MailboxTick::Port{
        .headless = [] { return false; },
        .facts = [this] { return facts; },
        .now = [this] { return clock; },
        .linkHealthy = [this] { return healthy; },
        .lastPulse = [this] { return lastPulse; },
        .askMailbox = [this](auto done) { questions.push_back(std::move(done)); },
        .refreshFriends = [this](std::function<void()> done) { syncs.push_back(std::move(done)); },
    }};
};

struct AnswerCase {
    const char* name;
    std::optional<MailboxTick::Answer> answer;
    std::optional<std::string> lastPulse;
    bool syncs;
};

TEST(MailboxTick, SyncsEarlyOnlyWhenTheAnswerHasSomethingNew) {
    using Answer = MailboxTick::Answer;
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
        rig.lastPulse = c.lastPulse;
        rig.tick.tick(30);
        ASSERT_EQ(rig.questions.size(), 1u) << c.name;
        EXPECT_TRUE(rig.tick.asking());
        EXPECT_FALSE(rig.tick.questionDue(now)) << c.name;
        rig.tick.tick(90);
        EXPECT_EQ(rig.questions.size(), 1u) << c.name << ": one question at a time";

        rig.questions[0](c.answer);
        EXPECT_EQ(rig.syncs.size(), c.syncs ? 1u : 0u) << c.name;
        if (c.syncs) {
            EXPECT_TRUE(rig.tick.asking()) << c.name << ": still asking while the sync runs";
            rig.syncs[0]();
        }
        EXPECT_FALSE(rig.tick.asking()) << c.name;
        rig.tick.tick(150);
        EXPECT_EQ(rig.questions.size(), 2u) << c.name << ": asks again the next minute";
    }
}

TEST(MailboxTick, AHealthyLiveLinkLeavesItToEveryFifthMinute) {
    MailboxRig rig;
    rig.healthy = true;
    rig.facts.pollInterval = 3600;
    std::vector<std::int64_t> asked;
    for (std::int64_t count = 30; count < 3600; count += 60) {
        const auto before = rig.questions.size();
        rig.tick.tick(count);
        if (rig.questions.size() == before) continue;
        asked.push_back(count);
        rig.questions.back()(MailboxTick::Answer{0, std::nullopt});
        if (count == 630) rig.healthy = false;
    }
    std::vector<std::int64_t> expected{30, 330, 630};
    for (std::int64_t count = 690; count < 3600; count += 60)
        expected.push_back(count);
    EXPECT_EQ(asked, expected);
}

TEST(MailboxTick, HeadlessOrUnwiredItNeverAsks) {
    MailboxRig rig;
    MailboxTick headless{
        MailboxTick::Port{.headless = [] { return true; },
                          .facts = [&rig] { return rig.facts; },
                          .now = [] { return now; },
                          .askMailbox = [&rig](auto done) { rig.questions.push_back(done); }}};
    headless.tick(30);
    MailboxTick unwired{MailboxTick::Port{}};
    unwired.tick(30);
    EXPECT_FALSE(unwired.asking());
    EXPECT_TRUE(rig.questions.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
