/*
 * Checks the planned return of pets that were hidden for a while. The hot key puts them away and
 * stores a time; the model's second tick compares that time with the clock and brings them back.
 * Showing them in another way drops the plan. The tests therefore move the clock first and call
 * secondTick() after it.
 */
#include "app/fixtures/BridgeFixture.hpp"
#include "app/shell/ShellActions.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// A reference to the feature's own value, so each call after a key or tick reads the current plan.
const std::optional<core::Date>& backAt(BridgeFixture& f) { return f.bridge->features().zidaReturn.backAt(); }

TEST(ZidaReturn, PetsHiddenAWhileComeBackOnTheTickTheirTimeComes) {
    BridgeFixture f(2);
    const int icons = f.shell->icons;
    const core::Date hidden = f.clock->now();
    EXPECT_TRUE(f.bridge->features().hotkeyPressed(HotkeyAction::hideAWhile));
    EXPECT_TRUE(f.controller->isPutAway());
    EXPECT_EQ(backAt(f), hidden.adding(ZidaReturn::awhile));
    EXPECT_EQ(f.shell->icons, icons + 1);

    f.advance(ZidaReturn::awhile - 1);
    f.model->secondTick();
    EXPECT_TRUE(f.controller->isPutAway()) << "a second early";
    EXPECT_EQ(f.shell->icons, icons + 1);

    // The time is now exactly hidden + awhile, which is enough: the limit itself counts as due.
    // The icon is redrawn once for hiding and once for the return, not for the early tick.
    f.advance(1);
    f.model->secondTick();
    EXPECT_FALSE(f.controller->isPutAway());
    EXPECT_EQ(backAt(f), std::nullopt);
    EXPECT_EQ(f.shell->icons, icons + 2);
}

TEST(ZidaReturn, ShowingThePetsAnyOtherWayForgetsTheirReturn) {
    struct Case {
        const char* way;
        std::function<void(BridgeFixture&)> show;
    };
    // The pause key works both ways; pressed while the pets are away, it shows them.
    const Case cases[] = {
        {"the pause key", [](BridgeFixture& f) { f.bridge->features().hotkeyPressed(HotkeyAction::pause); }},
        {"the panel's Show the pets", [](BridgeFixture& f) { f.bridge->bringBack(); }},
        {"the session bus", [](BridgeFixture& f) { ShellActions(*f.model, f.model->services()).showPets(true); }},
    };
    for (const Case& c : cases) {
        BridgeFixture f(1);
        f.bridge->features().hotkeyPressed(HotkeyAction::hideAWhile);
        c.show(f);
        EXPECT_FALSE(f.controller->isPutAway()) << c.way;
        EXPECT_EQ(backAt(f), std::nullopt) << c.way;

        // Put away again by hand, they stay away past the forgotten time.
        f.controller->putAway();
        f.advance(ZidaReturn::awhile + 1);
        f.model->secondTick();
        EXPECT_TRUE(f.controller->isPutAway()) << c.way;
    }
}

TEST(ZidaReturn, ThePauseKeyPlansNoReturnAndHidingAWhileWhileAwayOnlyMovesIt) {
    BridgeFixture f(2);
    f.bridge->features().hotkeyPressed(HotkeyAction::pause);
    EXPECT_TRUE(f.controller->isPutAway());
    EXPECT_EQ(backAt(f), std::nullopt);

    // The plan counts from the later key press: paused at 0 s and hidden for a while at 600 s, the
    // pets are due at 600 s + awhile. The key does not show them in between.
    f.advance(600);
    f.bridge->features().hotkeyPressed(HotkeyAction::hideAWhile);
    EXPECT_EQ(backAt(f), f.clock->now().adding(ZidaReturn::awhile));
    f.advance(ZidaReturn::awhile);
    f.model->secondTick();
    EXPECT_FALSE(f.controller->isPutAway()) << "the pets put away by the pause key come back at the planned time";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
