/*
 * Drives the decision of when to keep the computer awake through scripted steps with made-up
 * times. Each step becomes one call to the session, either an update with fresh inputs or a
 * let-go, and the answer says whether a hold started, switched, stopped or stayed as it was. The
 * session remembers its hold, when that began and whether work is suppressed after a stop, so the
 * steps of a case must run in order on one session. No real clock or power state is read.
 */
#include "signals/awake/AwakeSession.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

using Change = AwakeSession::Change;
using Started = AwakeSession::Started;
using Switched = AwakeSession::Switched;
using Stopped = AwakeSession::Stopped;
using Unchanged = AwakeSession::Unchanged;

// One step of the model's keep-awake loop, or the user letting go.
struct Step {
    // Seconds on the test's own time line. A let-go step leaves it at 0, since letGo takes no
    // time.
    double at = 0;
    int downloads = 0;
    int agents = 0;
    // The moment at which the user's request ends, not a length; absent means no request.
    std::optional<double> manualUntil;
    bool keepsScreen = false;
    std::optional<int> batteryLevel; // on battery at this level; on the adapter when absent
    bool lowPowerMode = false;
    ThermalLevel thermal = ThermalLevel::nominal;
    // Calls letGo in place of update, so the step's other inputs are not used.
    bool letGo = false;
    bool automatic = true;
    bool byHand = false; // the user asked for the manual hold just before this step

    // What the call must return. A refused start and a hold that simply goes on both answer
    // Unchanged.
    Change expected;
};

// Turns a step into the inputs of one update. letGo and byHand are left out, because the test loop
// turns those into calls of their own.
AwakeInputs inputsOf(const Step& s) {
    AwakeInputs in{.now = core::Date{s.at},
                   .automatic = s.automatic,
                   .downloads = s.downloads,
                   .agents = s.agents,
                   .manualKeepsScreen = s.keepsScreen,
                   .thermal = s.thermal};
    // Stays unset without a request, so that no request differs from one that ended at time 0.
    if (s.manualUntil) in.manualUntil = core::Date{*s.manualUntil};
    in.power.hasBattery = true;
    // Only a given level means running on battery. The adapter steps report a full battery that is
    // present but not in use.
    in.power.onBattery = s.batteryLevel.has_value();
    in.power.level = s.batteryLevel.value_or(100);
    in.power.lowPowerMode = s.lowPowerMode;
    return in;
}

// The limits depend on the kind of hold. On battery a download needs 30 % and the user's own hold
// 15 %; power saving stops only the download. A download may run four hours and the user's own
// hold eight, and each limit still allows its exact value. Heat stops both kinds from serious
// upwards, while fair is let through.
TEST(AwakeSession, HoldsWhileWorkGoesOnWithinItsLimits) {
    struct Case {
        std::string name;
        // Run in order on one session, so a later step depends on what the earlier ones left
        // behind.
        std::vector<Step> steps;
    };
    const auto download = Started{AwakeKind::download};
    // After a limit or a let-go, running work may not start a hold again until a quiet step, one
    // with neither work nor a request, has passed. In the let-go case the download still runs at
    // 1, and even a request at 2 is ignored because it was not asked by hand; the quiet step at 3
    // clears this, so 4 starts. Without the rule a download would take the hold back on the step
    // after the user let go.
    const Case cases[] = {
        {"a request ending now is no request", {{.at = 10, .manualUntil = 10, .expected = Unchanged{}}}},
        {"a request one second on is one",
         {{.at = 10, .manualUntil = 11, .keepsScreen = true, .expected = Started{AwakeKind::manual, true}}}},
        {"downloads with automatic holds off",
         {{.at = 0, .downloads = 1, .automatic = false, .expected = Unchanged{}}}},
        {"downloads win over agents, then agents take over",
         {{.at = 0, .downloads = 1, .agents = 1, .expected = download},
          {.at = 1, .agents = 1, .expected = Switched{AwakeKind::agent}}}},
        {"a download hold outlives its work by the grace",
         {{.at = 0, .downloads = 1, .expected = download},
          {.at = 119, .expected = Unchanged{}},
          {.at = 120, .expected = Stopped{AwakeEnd::workEnded}}}},
        {"a lapsed request hands over to the running download and lets the screen sleep",
         {{.at = 0,
           .downloads = 1,
           .manualUntil = 60,
           .keepsScreen = true,
           .expected = Started{AwakeKind::manual, true}},
          {.at = 60, .downloads = 1, .expected = Switched{AwakeKind::download}}}},
        {"a lapsed request with no work ends at once",
         {{.at = 0, .manualUntil = 60, .expected = Started{AwakeKind::manual}},
          {.at = 60, .expected = Stopped{AwakeEnd::manualEnded}}}},
        {"a battery at 30 % is enough, at 29 % it is not",
         {{.at = 0, .downloads = 1, .batteryLevel = 30, .expected = download},
          {.at = 1, .downloads = 1, .batteryLevel = 29, .expected = Stopped{AwakeEnd::lowBattery}}}},
        {"the user's own hold goes on down to 15 %",
         {{.at = 0, .manualUntil = 999, .batteryLevel = 15, .expected = Started{AwakeKind::manual}},
          {.at = 1, .manualUntil = 999, .batteryLevel = 14, .expected = Stopped{AwakeEnd::lowBattery}}}},
        {"power saving stops a download hold on battery",
         {{.at = 0, .downloads = 1, .batteryLevel = 80, .lowPowerMode = true, .expected = Unchanged{}}}},
        {"power saving does not stop the user's own hold",
         {{.at = 0,
           .manualUntil = 999,
           .batteryLevel = 80,
           .lowPowerMode = true,
           .expected = Started{AwakeKind::manual}}}},
        {"power saving on the adapter stops nothing",
         {{.at = 0, .downloads = 1, .lowPowerMode = true, .expected = download}}},
        {"heat stops any hold",
         {{.at = 0, .manualUntil = 999, .expected = Started{AwakeKind::manual}},
          {.at = 1, .manualUntil = 999, .thermal = ThermalLevel::fair, .expected = Unchanged{}},
          {.at = 2,
           .manualUntil = 999,
           .thermal = ThermalLevel::serious,
           .expected = Stopped{AwakeEnd::tooHot}}}},
        {"after a limit the same work waits for a quiet step",
         {{.at = 0, .downloads = 1, .expected = download},
          {.at = 1, .downloads = 1, .thermal = ThermalLevel::critical, .expected = Stopped{AwakeEnd::tooHot}},
          {.at = 2, .downloads = 1, .expected = Unchanged{}},
          {.at = 3, .expected = Unchanged{}},
          {.at = 4, .downloads = 1, .expected = download}}},
        {"a limit during the grace ends the hold",
         {{.at = 0, .downloads = 1, .expected = download},
          {.at = 60, .thermal = ThermalLevel::serious, .expected = Stopped{AwakeEnd::tooHot}}}},
        {"a new screen choice while the user's hold runs changes nothing",
         {{.at = 0, .manualUntil = 999, .expected = Started{AwakeKind::manual}},
          {.at = 1, .manualUntil = 999, .keepsScreen = true, .expected = Unchanged{}}}},
        {"letting go while downloads continue waits for a quiet step",
         {{.at = 0, .downloads = 1, .expected = download},
          {.letGo = true, .expected = Stopped{AwakeEnd::workEnded}},
          {.at = 1, .downloads = 1, .expected = Unchanged{}},
          {.at = 2, .downloads = 1, .manualUntil = 999, .expected = Unchanged{}},
          {.at = 3, .expected = Unchanged{}},
          {.at = 4, .downloads = 1, .expected = download}}},
        {"a request by hand starts after a let-go, and the download let go stays let go",
         {{.at = 0, .downloads = 1, .expected = download},
          {.letGo = true, .expected = Stopped{AwakeEnd::workEnded}},
          {.at = 2, .downloads = 1, .manualUntil = 60, .byHand = true, .expected = Started{AwakeKind::manual}},
          {.at = 3, .downloads = 1, .manualUntil = 60, .expected = Unchanged{}},
          {.at = 60, .downloads = 1, .expected = Stopped{AwakeEnd::manualEnded}},
          {.at = 61, .downloads = 1, .expected = Unchanged{}},
          {.at = 62, .expected = Unchanged{}},
          {.at = 63, .downloads = 1, .expected = download}}},
        {"a request by hand starts after a limit stop but not past the limit",
         {{.at = 0, .downloads = 1, .expected = download},
          {.at = 1, .downloads = 1, .batteryLevel = 20, .expected = Stopped{AwakeEnd::lowBattery}},
          {.at = 2, .downloads = 1, .manualUntil = 99, .batteryLevel = 20, .byHand = true,
           .expected = Started{AwakeKind::manual}},
          {.letGo = true, .expected = Stopped{AwakeEnd::manualEnded}},
          {.at = 3, .downloads = 1, .manualUntil = 99, .batteryLevel = 20, .expected = Unchanged{}},
          {.at = 4, .manualUntil = 99, .batteryLevel = 10, .byHand = true, .expected = Unchanged{}},
          {.at = 5, .manualUntil = 99, .batteryLevel = 10, .expected = Unchanged{}}}},
        {"letting go of nothing keeps a suppression",
         {{.at = 0, .downloads = 1, .thermal = ThermalLevel::serious, .expected = Unchanged{}},
          {.letGo = true, .expected = Unchanged{}},
          {.at = 1, .downloads = 1, .expected = Unchanged{}}}},
        {"a download hold runs four hours at most",
         {{.at = 0, .downloads = 1, .expected = download},
          {.at = 14'400, .downloads = 1, .expected = Unchanged{}},
          {.at = 14'401, .downloads = 1, .expected = Stopped{AwakeEnd::tooLong}}}},
        {"a switch keeps counting from the first start",
         {{.at = 0, .downloads = 1, .expected = download},
          {.at = 5 * 3600, .downloads = 1, .manualUntil = 99'999, .expected = Switched{AwakeKind::manual}},
          {.at = 8 * 3600, .downloads = 1, .manualUntil = 99'999, .expected = Unchanged{}},
          {.at = 8 * 3600 + 1,
           .downloads = 1,
           .manualUntil = 99'999,
           .expected = Stopped{AwakeEnd::tooLong}}}},
    };
    // Each case gets a new session, so no suppression or start time leaks from one case into the
    // next.
    for (const auto& c : cases) {
        AwakeSession session;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            // Must come before the update, which is the call that acts on it. It lifts the
            // suppression for the user's request only: when that request lapses at 60 the hold
            // ends instead of passing to the download that was let go. It does not lift a limit
            // either, so at 10 % battery nothing starts.
            if (step.byHand) session.askedByHand();
            const Change change = step.letGo ? session.letGo() : session.update(inputsOf(step));
            // A failed step does not end its case, and the index tells which one went wrong first;
            // later failures may just follow from it.
            EXPECT_EQ(change, step.expected) << c.name << ", step " << i;
        }
    }
}

// The request ends at 60, in the same step in which a download is running, so the hold changes
// kind without a gap.
TEST(AwakeSession, KeepsTheScreenOnlyForTheUsersOwnHold) {
    AwakeSession session;
    (void)session.update(inputsOf({.at = 0, .manualUntil = 60, .keepsScreen = true}));
    EXPECT_TRUE(session.keepsScreen());
    // The start is the time handed in with the update, not the time of the machine.
    EXPECT_EQ(session.since(), core::Date{0});
    (void)session.update(inputsOf({.at = 60, .downloads = 1}));
    EXPECT_EQ(session.holding(), AwakeKind::download);
    // The request had asked for the screen, but a download hold does not take that over.
    EXPECT_FALSE(session.keepsScreen());
    // Still 0 and not 60: a switch keeps the first start, so changing kinds cannot be used to get
    // past the time limit.
    EXPECT_EQ(session.since(), core::Date{0});
    // Tells ends forced by a limit from those where the request simply ran out.
    EXPECT_TRUE(isLimit(AwakeEnd::tooLong));
    EXPECT_FALSE(isLimit(AwakeEnd::manualEnded));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
