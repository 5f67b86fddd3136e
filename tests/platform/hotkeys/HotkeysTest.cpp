/*
 * Checks global hot keys against a real X server, with a second connection playing another program
 * that grabs keys and types. The registry under test receives its events only when the test
 * dispatches them, so each key press is followed by a wait that dispatches. The tables between
 * stored keys and X11 keysyms are checked without a display. The server is shared, so a test lets
 * go of the keys it pressed and turns Caps Lock off again.
 */
#include "platform/hotkeys/Hotkeys.hpp"
#include "core/fixtures/Patience.hpp"
#include "platform/hotkeys/X11Keys.hpp"
#include "platform/x11/XcbConnection.hpp"

#include "app/hotkeys/HotkeyBinding.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <xcb/xtest.h>

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

#include <QDeadlineTimer>

#include <poll.h>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using app::HotkeyAction;
using app::KeyCombo;

// Another program on the same desktop: it grabs keys first and types on the keyboard.
class OtherClient {
public:
    explicit OtherClient(const std::string& display) : x_(std::move(*XcbConnection::open(display))) {}

    xcb_keycode_t keyCode(std::uint32_t keysym) { return keyCodeOf(x_->get(), keysym).value_or(0); }

    void grab(std::uint32_t keysym, std::uint16_t modifiers) {
        // A grab covers one exact modifier state: Control and Alt with Caps Lock on would be a
        // different combination. The asynchronous modes keep keyboard and pointer events flowing
        // while the grab is active.
        xcb_grab_key(x_->get(), 1, x_->root(), modifiers, keyCode(keysym), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Without this round trip the registry, on its own connection, could reach the server
        // first and get the combination.
        sync();
    }

    void key(std::uint32_t keysym, bool down) {
        xcb_test_fake_input(x_->get(), down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keyCode(keysym), XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
        sync();
    }

    // Returns once the server has handled everything sent so far.
    void sync() {
        // The server handles one connection's requests in order, so a reply to this one proves
        // that the earlier ones are done. The focus itself is not used.
        xcbReply(xcb_get_input_focus_reply(x_->get(), xcb_get_input_focus(x_->get()), nullptr));
    }

private:
    std::unique_ptr<XcbConnection> x_;
};

// Dispatches the registry's events until `done`, waking on its connection (never sleeping).
bool dispatchUntil(Hotkeys& hotkeys, const std::function<bool()>& done) {
    QDeadlineTimer deadline(kobble::test::patienceMs);
    pollfd wait{hotkeys.fileDescriptor(), POLLIN, 0};
    // Events are dispatched before each wait, because some may already have been read into the
    // connection's own queue, where `poll` can't see them.
    for (hotkeys.dispatchEvents(); !done(); hotkeys.dispatchEvents()) {
        if (deadline.hasExpired()) return false;
        poll(&wait, 1, int(deadline.remainingTime()));
    }
    return true;
}

TEST(X11Keys, MapsStoredKeysBothWays) {
    EXPECT_EQ(x11Keysym(35), XK_p);
    EXPECT_EQ(x11Keysym(49), XK_space);
    EXPECT_EQ(x11Keysym(111), XK_F12);
    EXPECT_EQ(x11Keysym(126), XK_Up);
    EXPECT_EQ(x11Keysym(10), std::nullopt); // the ISO section key has no fixed keysym
    // The capital letter leads to the same stored key as the small one: both belong to 35.
    EXPECT_EQ(storedKeyCode(XK_P), 35u);
    EXPECT_EQ(storedKeyCode(XK_Escape), 53u);
    EXPECT_EQ(x11Modifiers(KeyCombo::control | KeyCombo::option), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
    // The Mod2 and Lock bits are dropped, so lock keys don't become part of a stored combination.
    EXPECT_EQ(storedModifiers(XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK),
              KeyCombo::command | KeyCombo::shift);
}

TEST(Hotkeys, ReportsACombinationAnotherProgramHoldsAsTaken) {
    auto* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    OtherClient other(desktop->display());
    other.grab(XK_b, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1); // brb's default, with no lock key on
    auto hotkeys = std::move(*Hotkeys::open(desktop->display()));

    std::vector<HotkeyAction> pressed;
    // A combination that is refused ends up in the returned set, and the binding goes on with the
    // rest.
    const auto taken = app::bindHotkeys(app::AppSettings{}, *hotkeys, [&](HotkeyAction a) { pressed.push_back(a); }, [] {});
    EXPECT_EQ(taken, std::set<std::string>{"brb"});

    // The others work, whatever the lock keys say.
    other.key(XK_Caps_Lock, true);
    // Press and release switch Caps Lock on, and it stays on while Control, Alt and p are typed.
    other.key(XK_Caps_Lock, false);
    other.key(XK_Control_L, true);
    other.key(XK_Alt_L, true);
    other.key(XK_p, true);
    other.key(XK_p, false);
    EXPECT_TRUE(dispatchUntil(*hotkeys, [&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed, std::vector{HotkeyAction::pause});
    other.key(XK_Alt_L, false);
    other.key(XK_Control_L, false);
    // A second press and release switches Caps Lock off for the tests that share this server.
    other.key(XK_Caps_Lock, true);
    other.key(XK_Caps_Lock, false);
}

TEST(Hotkeys, TheLaserRunsFromPressToRelease) {
    auto* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    OtherClient other(desktop->display());
    auto hotkeys = std::move(*Hotkeys::open(desktop->display()));
    std::vector<std::string> seen;
    const KeyCombo laser = *app::defaultCombo(HotkeyAction::laser);
    ASSERT_TRUE(hotkeys->bind(9, laser, [&] { seen.push_back("down"); }, [&] { seen.push_back("up"); }));

    other.key(XK_Control_L, true);
    other.key(XK_Alt_L, true);
    other.key(*x11Keysym(laser.keyCode), true);
    // Waiting for the press before sending the release shows that "down" is reported while the key
    // is still held.
    EXPECT_TRUE(dispatchUntil(*hotkeys, [&] { return seen.size() == 1; }));
    other.key(*x11Keysym(laser.keyCode), false);
    EXPECT_TRUE(dispatchUntil(*hotkeys, [&] { return seen.size() == 2; }));
    other.key(XK_Alt_L, false);
    other.key(XK_Control_L, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));

    // Unbound, the keys reach nobody and a second registry may take them.
    hotkeys->unbind(9);
    // The server gives a combination to one client at a time, so the second bind can succeed only
    // if the first grab was really given up there.
    auto second = std::move(*Hotkeys::open(desktop->display()));
    EXPECT_TRUE(second->bind(9, laser, [] {}, {}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
