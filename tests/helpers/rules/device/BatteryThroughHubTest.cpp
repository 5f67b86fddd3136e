/*
 * Drives the bundled battery helper from a power source, through a SignalHub, to the centre that
 * shows cards, so the pieces are tested joined up and not one by one. PowerFeed writes a battery
 * state through the handle it gets in start(), the hub keeps it in its snapshot, and the pass
 * lambda in each test hands that snapshot and the queued events to a CentreFixture. Telling the
 * hub which kinds are needed comes before the first reading, because the feed has no handle to
 * write through until it is started.
 */
#include "helpers/alerts/DeliveryStyle.hpp"
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "signals/SignalSource.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/hub/Scheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// A power source of the test's own: it writes what the test says through the hub's handle.
class PowerFeed final : public signals::SignalSource {
public:
    signals::SignalKinds kinds() const override { return {signals::SignalKind::power}; }
    void start(signals::HubHandle hub, const signals::SourceConfig&) override { hub_ = hub; }
    void stop() override { hub_ = {}; }

    // The snapshot is updated before the event goes out, so a pass that takes ChargerPlugged
    // already sees the charger in use. The event marks only the change from battery to charger:
    // reading (19, true) and then (19, false) emits it, a second (19, false) does not.
    void read(int level, bool onBattery, std::optional<int> minutesLeft = std::nullopt) const {
        hub_.update([=](signals::SignalSnapshot& s) {
            s.power = {.hasBattery = true,
                       .onBattery = onBattery,
                       .level = level,
                       .minutesLeft = minutesLeft,
                       .charging = !onBattery};
        });
        if (wasOnBattery_ && !onBattery) hub_.emit(signals::event::ChargerPlugged{});
        wasOnBattery_ = onBattery;
    }

private:
    signals::HubHandle hub_;
    // Starts as true, so a first reading with the charger in also counts as plugging in.
    mutable bool wasOnBattery_ = true;
};

// Publications are never run: each pass reads the hub's live snapshot.
class HeldScheduler final : public signals::Scheduler {
public:
    void runAfter(std::chrono::milliseconds, std::function<void()>) override {}
};

TEST(BatteryThroughHub, TheCentreShowsTheWarningOnceAndWithdrawsItWhenPluggedIn) {
    auto feed = std::make_shared<PowerFeed>();
    HeldScheduler scheduler;
    signals::SignalHub hub({feed}, scheduler);
    CentreFixture centre(catalogOf({*bundledCatalog().helper("batt")}), HelperRules::all());
    hub.setNeeded(centre.centre.neededSources(), {});
    ASSERT_TRUE(hub.runningKinds().contains(signals::SignalKind::power)) << "the battery helper needs power";
    auto events = hub.events();

    const auto pass = [&](double seconds) {
        centre.snapshot = hub.snapshot();
        return centre.pass(at(seconds), events.takeAll());
    };
    feed->read(30, true);
    EXPECT_TRUE(pass(0).empty());
    feed->read(20, true);
    const auto shown = pass(5);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].helper, "batt");
    EXPECT_EQ(shown[0].card.title, "Battery at 20%");
    EXPECT_EQ(shown[0].card.body, "Time to find the charger.") << "the feed tells no time left";
    feed->read(19, true);
    EXPECT_TRUE(pass(10).empty()) << "one warning a cycle";

    feed->read(19, false);
    EXPECT_TRUE(pass(15).empty());
    // Withdrawal is asked of the centre itself, as the pass at 15 s returns only new cards and the
    // plug-in makes none.
    EXPECT_EQ(keysOf(centre.centre.takeWithdrawn()), keysOf(shown)) << "the charger answers the warning";
}

TEST(BatteryThroughHub, ANewUsersLowBatteryIsShownAtOnceAndTheLastWarningStaysUntilClosed) {
    auto feed = std::make_shared<PowerFeed>();
    HeldScheduler scheduler;
    signals::SignalHub hub({feed}, scheduler);
    // The preferences a new user has: starter helpers, mixed delivery.
    CentreFixture centre(catalogOf({*bundledCatalog().helper("batt")}), HelperRules::all(), HelperPreferences{});
    hub.setNeeded(centre.centre.neededSources(), {});
    auto events = hub.events();
    const auto pass = [&](double seconds) {
        centre.snapshot = hub.snapshot();
        return centre.pass(at(seconds), events.takeAll());
    };

    // Below the usual level already: the warning comes on the first pass.
    feed->read(8, true, 10);
    const auto first = pass(0);
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].urgency, Urgency::normal);
    EXPECT_EQ(first[0].card.body, "About 10 min left. Time to find the charger.");
    // The next passes are timed from this value, so it must be present before it is dereferenced:
    // with a stay of 10 s, say, they would come at 10 s and 15 s.
    const auto firstStay = stays(first[0].delivery, first[0].urgency);
    ASSERT_TRUE(firstStay) << "a normal warning goes by itself";

    // At 4 % the last warning waits only for the first card's time, then stays until closed.
    feed->read(4, true, 5);
    EXPECT_TRUE(pass(*firstStay).empty()) << "the first card still shows";
    const auto last = pass(*firstStay + 5);
    ASSERT_EQ(last.size(), 1U);
    EXPECT_EQ(last[0].urgency, Urgency::urgent);
    EXPECT_EQ(last[0].delivery, DeliveryStyle::runIn) << "an urgent alert runs in with its pet";
    EXPECT_FALSE(stays(last[0].delivery, last[0].urgency));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
