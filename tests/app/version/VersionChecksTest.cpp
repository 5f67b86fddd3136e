/*
 * Checks when the app asks for a version verdict, which answers it acts on, and how service
 * switches turn into paused sources and coming-soon marks. VersionChecks reads stored values from
 * the gate, sends checks through it and reports changes to its surroundings, which record them
 * here. Requests stay in the gate until a test answers or clears them, so a test can change
 * switches, the network or the lifetime of the checks in between. All times are passed in as plain
 * seconds, and no real clock is involved.
 */
#include "app/fixtures/FakeVersionCheckSurroundings.hpp"
#include "app/version/SwitchEffects.hpp"
#include "app/version/VersionChecks.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// A gate with a stored policy and switches, whose checks wait until the test answers them.
struct HeldGate : ServiceVerdicts {
    VersionVerdict stored = VersionVerdict::allowed();
    ServiceSwitches storedSwitches;
    std::vector<std::function<void(VersionVerdict)>> pending;

    VersionVerdict cachedVerdict() const override { return stored; }
    ServiceSwitches cachedSwitches() const override { return storedSwitches; }
    void check(std::function<void(VersionVerdict)> done) override { pending.push_back(std::move(done)); }

    // Answers the oldest waiting check; there must be one. The callback leaves the list before it
    // runs, so it could start another check without disturbing the element being called.
    void answer(VersionVerdict verdict) {
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(std::move(verdict));
    }
};

// Members are built in this order and destroyed in reverse, so the gate and the surroundings exist
// for as long as the checks that use them.
struct Fixture {
    std::shared_ptr<HeldGate> gate = std::make_shared<HeldGate>();
    test::FakeVersionCheckSurroundings around;
    VersionChecks checks{gate, around, core::Date{1000}};
};

ServiceSwitches switches(std::map<std::string, ServiceSwitches::Switch> services) {
    return ServiceSwitches{std::move(services), 50.0};
}

TEST(VersionChecks, TheStoredVerdictAppliesAtStartWithoutTheNetwork) {
    Fixture f;
    f.around.online = false;
    f.gate->stored = VersionVerdict::retired("please update");
    f.gate->storedSwitches = switches({{"scores", {.enabled = false}}});
    f.checks.checkVersion(true, core::Date{2000});
    // The stored verdict is shown exactly once although no answer ever came.
    EXPECT_EQ(f.around.shown, (std::vector<VersionVerdict>{VersionVerdict::retired("please update")}));
    EXPECT_EQ(f.checks.switches(), f.gate->storedSwitches);
    EXPECT_EQ(f.around.switchChanges, 1);
    EXPECT_TRUE(f.gate->pending.empty()); // offline: no fetch
    // The time of the last check moves even though nothing was sent.
    EXPECT_EQ(f.checks.lastCheck(), core::Date{2000});
}

TEST(VersionChecks, FetchedVerdictsApplyOnlyWhenTheyChange) {
    Fixture f;
    f.checks.checkVersion(true, core::Date{2000});
    EXPECT_TRUE(f.around.shown.empty()); // allowed, as before
    ASSERT_EQ(f.gate->pending.size(), 1u);
    // Four verdicts are applied from here on but three are shown: the repeated \"old\" is dropped,
    // while the same kind of verdict with a new message counts as a change.
    f.gate->answer(VersionVerdict::retired("old"));
    f.checks.applyVersion(VersionVerdict::retired("old"));
    f.checks.applyVersion(VersionVerdict::retired("new words"));
    f.checks.applyVersion(VersionVerdict::allowed());
    EXPECT_EQ(f.around.shown, (std::vector<VersionVerdict>{VersionVerdict::retired("old"), VersionVerdict::retired("new words"),
                                                    VersionVerdict::allowed()}));
    EXPECT_EQ(f.around.switchChanges, 0); // the switches never changed
}

TEST(VersionChecks, DueEveryHourAndTheClockMovesOfflineToo) {
    Fixture f;
    f.checks.checkVersion(true, core::Date{0});
    // Dropping the waiting request without an answer does not block later checks.
    f.gate->pending.clear();
    // The last check was at 0, so 3599 is one second early and 3600 is due.
    f.checks.checkVersionIfDue(core::Date{3599});
    EXPECT_TRUE(f.gate->pending.empty());
    EXPECT_EQ(f.checks.lastCheck(), core::Date{0});

    f.around.online = false;
    f.checks.checkVersionIfDue(core::Date{3600});
    EXPECT_TRUE(f.gate->pending.empty());
    EXPECT_EQ(f.checks.lastCheck(), core::Date{3600});

    f.around.online = true;
    // The offline check at 3600 restarted the hour, which makes 7200 the next due time.
    f.checks.checkVersionIfDue(core::Date{7200});
    EXPECT_EQ(f.gate->pending.size(), 1u);
}

// A start before the network is up (a laptop still joining its Wi-Fi) asks once it comes; a
// network that comes and goes asks no more often than the checks it made miss.
TEST(VersionChecks, TheNetworkComingBackSendsTheCheckItMissedOnce) {
    Fixture f;
    f.checks.networkChanged(false, core::Date{0});
    f.checks.checkVersion(true, core::Date{10});
    EXPECT_TRUE(f.gate->pending.empty()) << "nothing is sent while the network is down";
    // The check missed at 10 goes out now, and the hour runs from 40 rather than from 10.
    f.checks.networkChanged(true, core::Date{40});
    ASSERT_EQ(f.gate->pending.size(), 1u);
    EXPECT_EQ(f.checks.lastCheck(), core::Date{40});

    f.gate->pending.clear();
    // The gaps end by 305, far from the next due time of 40 + 3600 = 3640. No check was missed, so
    // none is owed.
    for (const double at : {100.0, 200.0, 300.0}) {
        f.checks.networkChanged(false, core::Date{at});
        f.checks.networkChanged(true, core::Date{at + 5});
    }
    EXPECT_TRUE(f.gate->pending.empty()) << "no check fell in those gaps";

    f.checks.networkChanged(false, core::Date{3000});
    // 3640 is exactly when the next check is due, and the network is down. However many calls come
    // before it returns, a single request follows.
    f.checks.checkVersionIfDue(core::Date{3640});
    f.checks.checkVersionIfDue(core::Date{3700});
    f.checks.networkChanged(true, core::Date{3710});
    EXPECT_EQ(f.gate->pending.size(), 1u);

    // Offline by the user's choice nothing is owed: going online asks by itself.
    f.gate->pending.clear();
    // Two separate conditions are at work: this flag is the user's choice, while networkChanged
    // reports the connection. At 8000 a check is due again, yet one skipped by choice is not made
    // up for.
    f.around.online = false;
    f.checks.networkChanged(false, core::Date{8000});
    f.checks.checkVersionIfDue(core::Date{8000});
    f.checks.networkChanged(true, core::Date{8010});
    EXPECT_TRUE(f.gate->pending.empty());

    // Going online asks at once, even while the network is said to be down.
    f.checks.networkChanged(false, core::Date{8020});
    f.around.online = true;
    // This request also settles any debt, so the network's return at 8040 adds no second one.
    f.checks.checkNow(core::Date{8030});
    EXPECT_EQ(f.gate->pending.size(), 1u);
    f.checks.networkChanged(true, core::Date{8040});
    EXPECT_EQ(f.gate->pending.size(), 1u) << "nothing is owed once going online asked";
}

TEST(VersionChecks, ACheckTakesTheNewlyStoredSwitches) {
    Fixture f;
    f.checks.checkNow(core::Date{5});
    // The switches change after the request and before the answer, so they have to be read from
    // the gate when the answer arrives.
    f.gate->storedSwitches = switches({{"flights", {.enabled = true, .soon = true}}});
    f.gate->answer(VersionVerdict::allowed());
    EXPECT_EQ(f.checks.switches(), f.gate->storedSwitches);
    EXPECT_EQ(f.around.switchChanges, 1);
}

TEST(VersionChecks, AnAnswerAfterTheChecksAreGoneIsDropped) {
    auto gate = std::make_shared<HeldGate>();
    test::FakeVersionCheckSurroundings around;
    {
        VersionChecks checks(gate, around, core::Date{0});
        checks.checkNow(core::Date{1});
    }
    // The gate still holds the callback although the checks it came from are destroyed. Running it
    // must neither touch them nor show anything.
    gate->answer(VersionVerdict::retired(std::nullopt));
    EXPECT_TRUE(around.shown.empty());
}

TEST(ServiceSwitchEffects, PausedSourcesAndComingSoonMarks) {
    const ServiceSwitches off = switches({{"scores", {.enabled = false}},
                                          {"news", {.enabled = false}},
                                          {"flights", {.enabled = true, .soon = false}},
                                          {"parcel", {.enabled = false}}}); // no such service
    // Sources can be named differently from services: news pauses feeds. The unknown parcel is
    // ignored rather than passed through.
    EXPECT_EQ(pausedSourceKinds(off), (std::set<std::string>{"scores", "feeds"}));
    // A soon value of false is kept as an entry, while a service that leaves soon unset gets none.
    // Scores and news are therefore absent here.
    EXPECT_EQ(comingSoonFlags(off), (std::map<std::string, bool>{{"flight", false}}));
    EXPECT_EQ(comingSoonFlags(switches({{"flights", {.soon = true}}, {"parcels", {}}})),
              (std::map<std::string, bool>{{"flight", true}}));
    EXPECT_TRUE(pausedSourceKinds({}).empty());
    EXPECT_EQ(sourceOfService("weather"), "weather");
    // Service names are matched with their exact case.
    EXPECT_EQ(sourceOfService("Scores"), std::nullopt);
}

TEST(ServiceSwitchEffects, SwitchesReadBackAsStored) {
    const ServiceSwitches stored = switches({{"scores", {.enabled = false, .message = "back soon"}}});
    const auto text = core::encodeText(stored);
    ASSERT_TRUE(text);
    EXPECT_EQ(core::decodeText<ServiceSwitches>(*text), stored);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
