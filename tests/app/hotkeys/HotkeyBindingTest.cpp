/*
 * Tests how hotkey settings become registry bindings, and which default combinations are allowed.
 * FakeRegistry stands for the desktop: it refuses chosen combinations and stores the callbacks, so
 * a test can press and release keys by calling them. bindHotkeys() returns the names of the
 * refused actions, and the registry's maps show what was bound. The last test needs no registry
 * and goes through the defaults themselves.
 */
#include "app/hotkeys/HotkeyBinding.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// Refuses the combinations it is told are held elsewhere, like the desktop does.
class FakeRegistry final : public HotkeyRegistry {
public:
    std::set<std::pair<std::uint32_t, std::uint32_t>> heldElsewhere; // (key code, modifiers)
    std::map<std::uint32_t, KeyCombo> bound;
    std::map<std::uint32_t, std::function<void()>> presses, releases;

    bool bind(std::uint32_t id, const KeyCombo& combo, std::function<void()> onPress,
              std::function<void()> onRelease) override {
        // Dropping the old binding comes before the refusal check, so a refused rebind leaves the
        // id with nothing bound. It also clears an earlier release callback, which the code below
        // would not overwrite when the new one is empty.
        unbind(id);
        if (heldElsewhere.contains({combo.keyCode, combo.modifiers})) return false;
        bound[id] = combo;
        presses[id] = std::move(onPress);
        // An empty callback is not stored, so the size of this map tells how many actions listen
        // for a release.
        if (onRelease) releases[id] = std::move(onRelease);
        return true;
    }
    void unbind(std::uint32_t id) override {
        bound.erase(id);
        presses.erase(id);
        releases.erase(id);
    }
};

TEST(HotkeyBinding, BindsDefaultsAndListsOnlyTheRefusedCombination) {
    FakeRegistry registry;
    registry.heldElsewhere = {{11, KeyCombo::control | KeyCombo::option}}; // brb's default
    std::vector<HotkeyAction> performed;
    int laserReleases = 0;
    const auto perform = [&](HotkeyAction a) { performed.push_back(a); };
    const auto released = [&] { ++laserReleases; };

    EXPECT_EQ(bindHotkeys(AppSettings{}, registry, perform, released), std::set<std::string>{"brb"});
    EXPECT_EQ(registry.bound.size(), 8u); // nine defaults, one refused; panel and surprise have none
    EXPECT_FALSE(registry.bound.contains(hotkeyId(HotkeyAction::panel)));

    registry.presses.at(hotkeyId(HotkeyAction::laser))();
    registry.releases.at(hotkeyId(HotkeyAction::laser))();
    EXPECT_EQ(performed, std::vector{HotkeyAction::laser});
    EXPECT_EQ(laserReleases, 1);
    EXPECT_EQ(registry.releases.size(), 1u); // only the laser listens for the keys going up

    // The registry still holds what the first call bound, so the second call is checked against
    // leftovers too: a pause binding that survived would fail the check below. Panel, which has no
    // default, gets its combination from the settings alone.
    AppSettings settings;
    settings.hotkeysOff = {"pause"};
    settings.hotkeys = {{"panel", KeyCombo{35, KeyCombo::command | KeyCombo::shift, "P"}}};
    registry.heldElsewhere.clear();
    EXPECT_TRUE(bindHotkeys(settings, registry, perform, released).empty());
    EXPECT_FALSE(registry.bound.contains(hotkeyId(HotkeyAction::pause)));
    // The id is written as a number here, so renumbering panel fails this line, which going
    // through hotkeyId() would not show.
    EXPECT_EQ(registry.bound.at(5), (KeyCombo{35, KeyCombo::command | KeyCombo::shift, "P"}));
}

TEST(HotkeyAction, DefaultsLeaveCommonDesktopShortcutsAlone) {
    // Ctrl+Alt shortcuts that GNOME, KDE Plasma, Xfce, Cinnamon or MATE take by default.
    const std::map<std::string, std::string> desktopShortcuts{
        {"T", "terminal"}, {"L", "lock screen"}, {"D", "show desktop"}, {"F", "file manager (Xfce)"},
        {"K", "next keyboard layout (Plasma)"}, {"M", "mail reader (Xfce)"}, {"⌫", "end session"},
    };
    for (const HotkeyAction action : core::allCases<HotkeyAction>()) {
        const auto combo = defaultCombo(action);
        if (!combo) continue;
        EXPECT_EQ(combo->modifiers, KeyCombo::control | KeyCombo::option);
        // The at() in the message would throw for a key not in the map, but the message is built
        // only when the check fails, and then the key is there.
        EXPECT_FALSE(desktopShortcuts.contains(combo->key))
            << core::enumId(action) << " takes Ctrl+Alt+" << combo->key << ": " << desktopShortcuts.at(combo->key);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
