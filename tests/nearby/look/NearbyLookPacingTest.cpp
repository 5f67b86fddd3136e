#include "nearby/look/NearbyLookBudget.hpp"
#include "nearby/look/NearbyLookGate.hpp"
#include "nearby/look/NearbyLookLimits.hpp"
#include "nearby/look/NearbyLookSchedule.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

const core::Date start = core::Date::fromSeconds(1'767'225'600);

core::Date at(double seconds) {
    return start.adding(seconds);
}

TEST(NearbyLookGate, AcceptsCountEveryAttemptPerHostAndInAll) {
    NearbyLookGate gate;
    // A host's 4th attempt within 60 s is refused; once its first is more than 60 s old it may again.
    for (double time : {0.0, 10.0, 20.0})
        EXPECT_TRUE(gate.allowAccept("a", 0, 0, at(time))) << time;
    EXPECT_FALSE(gate.allowAccept("a", 0, 0, at(30)));
    // The refused attempt at 30 s still counts: at 60.5 s the window holds 10, 20, 30 and this one.
    EXPECT_FALSE(gate.allowAccept("a", 0, 0, at(60.5)));
    EXPECT_TRUE(gate.allowAccept("a", 0, 0, at(95)));

    NearbyLookGate all;
    int allowed = 0;
    for (int host = 0; host < 31; ++host)
        allowed += all.allowAccept("h" + std::to_string(host), 0, 0, at(0)) ? 1 : 0;
    EXPECT_EQ(allowed, 30); // the 31st in all is refused
    EXPECT_FALSE(all.allowAccept("new", 0, 0, at(60)));
    EXPECT_TRUE(all.allowAccept("new", 0, 0, at(61)));
}

TEST(NearbyLookGate, CrowdingRefusesAcceptsAndDials) {
    const struct {
        int sessions, handshakes;
        bool allowed;
    } cases[] = {{33, 2, true}, {34, 0, false}, {0, 3, false}};
    for (const auto& c : cases) {
        NearbyLookGate gate;
        EXPECT_EQ(gate.allowAccept("a", c.sessions, c.handshakes, at(0)), c.allowed) << c.sessions;
        EXPECT_EQ(gate.allowDial("i", c.sessions, c.handshakes, at(0)), c.allowed) << c.sessions;
    }
}

TEST(NearbyLookGate, DialsArePacedAndAnInstanceBacksOff) {
    NearbyLookGate gate;
    EXPECT_TRUE(gate.allowDial("one", 0, 0, at(0)));
    EXPECT_FALSE(gate.allowDial("two", 0, 0, at(2.9)));
    EXPECT_FALSE(gate.allowDial("two", 0, 0, at(-1))); // a clock that went back
    EXPECT_TRUE(gate.allowDial("two", 0, 0, at(3)));
    EXPECT_FALSE(gate.allowDial("one", 0, 0, at(59)));
    EXPECT_TRUE(gate.allowDial("one", 0, 0, at(60)));
}

TEST(NearbyLookGate, FailuresBanAHostAndAStrikeExtendsTheBan) {
    NearbyLookGate gate;
    gate.fail("a", at(0));
    gate.fail("a", at(100));
    EXPECT_FALSE(gate.isBanned("a", at(100)));
    gate.fail("a", at(299)); // the third within 300 s
    EXPECT_TRUE(gate.isBanned("a", at(898)));
    EXPECT_FALSE(gate.isBanned("a", at(899)));
    EXPECT_FALSE(gate.allowAccept("a", 0, 0, at(500)));

    // Failures more than 300 s apart never add up to a ban.
    NearbyLookGate spaced;
    for (double time : {0.0, 301.0, 602.0, 903.0})
        spaced.fail("b", at(time));
    EXPECT_FALSE(spaced.isBanned("b", at(903)));

    // The count starts afresh after a ban: two more failures do not renew it.
    gate.fail("a", at(300));
    gate.fail("a", at(301));
    EXPECT_FALSE(gate.isBanned("a", at(899.5)));

    gate.fail("c", at(0));
    gate.fail("c", at(1));
    gate.fail("c", at(2)); // banned until 602
    gate.strike("c", at(100)); // until 1000
    gate.ban("c", at(700));    // shorter: no effect
    EXPECT_TRUE(gate.isBanned("c", at(999)));
    EXPECT_FALSE(gate.isBanned("c", at(1000)));
}

TEST(NearbyLookGate, ABlockedHostStaysBanned) {
    NearbyLookGate gate;
    gate.block("a");
    gate.ban("a", at(10));
    EXPECT_TRUE(gate.isBanned("a", at(1e9)));
    EXPECT_FALSE(gate.allowAccept("a", 0, 0, at(1e9)));
}

TEST(NearbyLookBudget, ThirtyActionsInAnySixHundredSeconds) {
    NearbyLookBudget budget;
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(budget.allow(at(i))) << i;
    EXPECT_FALSE(budget.allow(at(30)));
    EXPECT_FALSE(budget.allow(at(600)));
    // The refusals were not recorded: the action of 0 s leaves the window after 600 s, and one more
    // is allowed at once.
    EXPECT_TRUE(budget.allow(at(600.5)));
    EXPECT_FALSE(budget.allow(at(600.5)));
    EXPECT_TRUE(budget.allow(at(601.5)));
}

TEST(NearbyLookSchedule, ARunEndsSixHundredSecondsAfterItsStart) {
    const NearbyLookSchedule schedule{start};
    const struct {
        double now, remaining;
        bool over;
    } cases[] = {{0, 600, false}, {599.5, 0.5, false}, {600, 0, true}, {700, 0, true}, {-10, 610, false}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(schedule.remaining(at(c.now)), c.remaining) << c.now;
        EXPECT_EQ(schedule.isOver(at(c.now)), c.over) << c.now;
    }
}

TEST(NearbyLookLimits, AStrangersMessagesComeTwoAtOnceThenOneInTwentySeconds) {
    auto limiter = NearbyLookLimits::perPeer(at(0));
    EXPECT_TRUE(limiter.allow(at(0)));
    EXPECT_TRUE(limiter.allow(at(0)));
    EXPECT_FALSE(limiter.allow(at(19)));
    EXPECT_TRUE(limiter.allow(at(20)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
