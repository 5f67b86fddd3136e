/*
 * Holds global hot keys as X11 key grabs and runs their handlers. bind turns a combination into a
 * key code and modifiers, grabs it under four lock states and records it in `grabs_`.
 * dispatchEvents matches arriving key events against those records, with the lock bits masked out.
 * The constructor must learn NumLock's modifier before the first grab, because grabbing and
 * ungrabbing both build their masks from it.
 */
#include "platform/hotkeys/Hotkeys.hpp"

#include "platform/hotkeys/X11Keys.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <QSocketNotifier>

// xkb.h names a member `explicit`; rename it while the header is read.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#define XK_MISCELLANY
#include <X11/keysymdef.h>

#include <array>
#include <vector>

namespace kobble::platform {

namespace {

// Shift, Control, Mod1 and Mod4. Control with NumLock on Mod2 arrives as 0x14 and is cut to 0x04,
// which equals the modifiers stored for plain Control.
constexpr std::uint16_t relevantModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// Without this the server sends a release and a press for every auto-repeat of a held key.
void reportReleasesWithoutRepeat(xcb_connection_t* c) {
    // XKB wants this request before any other of its own on a connection. A server without it
    // leaves the repeats in place, and hot keys still work.
    auto use = xcbReply(xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, 1, 0), nullptr));
    if (!use || !use->supported) return;
    const std::uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcbReply(xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0), nullptr));
}

} // namespace

std::expected<std::unique_ptr<Hotkeys>, Hotkeys::Error> Hotkeys::open(const std::string& display) {
    auto connection = XcbConnection::open(display);
    if (!connection) return std::unexpected(Error::cannotConnect);
    return std::unique_ptr<Hotkeys>(new Hotkeys(std::move(*connection)));
}

Hotkeys::Hotkeys(std::unique_ptr<XcbConnection> connection) : connection_(std::move(connection)) {
    xcb_connection_t* c = connection_->get();
    reportReleasesWithoutRepeat(c);
    // NumLock sits on whichever modifier the keymap gives it (usually Mod2).
    if (const auto numLock = keyCodeOf(c, XK_Num_Lock)) {
        auto map = xcbReply(xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
        if (map) {
            const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
            // The reply is a flat table of 8 rows, one per modifier. With 4 codes per modifier,
            // Mod2 is row 4, entries 16 to 19, and gives the mask 1 << 4 = 0x10. If NumLock is in
            // no row the mask stays 0.
            for (int modifier = 0; modifier < 8; ++modifier) {
                for (int k = 0; k < map->keycodes_per_modifier; ++k) {
                    if (codes[modifier * map->keycodes_per_modifier + k] == *numLock) numLockMask_ = 1u << modifier;
                }
            }
        }
    }
}

Hotkeys::~Hotkeys() {
    for (const auto& [id, grab] : grabs_) ungrabAllLockStates(grab.keyCode, grab.modifiers);
    xcb_flush(connection_->get());
}

// The index runs from 0 to 3. With no NumLock modifier the last two states repeat the first two,
// which does no harm: a client may grab its own combination again.
std::uint16_t Hotkeys::lockStates(std::size_t index) const {
    const std::array<std::uint16_t, 4> states{0, XCB_MOD_MASK_LOCK, numLockMask_,
                                              static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLockMask_)};
    return states[index];
}

// All four requests go out before the first answer is awaited, which spares a round trip for each.
// One refusal fails the whole combination.
bool Hotkeys::grabAllLockStates(xcb_keycode_t keyCode, std::uint16_t modifiers) {
    xcb_connection_t* c = connection_->get();
    std::vector<xcb_void_cookie_t> cookies;
    for (std::size_t i = 0; i < 4; ++i) {
        cookies.push_back(xcb_grab_key_checked(c, 1, connection_->root(), modifiers | lockStates(i), keyCode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool granted = true;
    for (const auto cookie : cookies) {
        // BadAccess: another client holds this combination.
        if (auto error = xcbReply(xcb_request_check(c, cookie))) granted = false;
    }
    if (!granted) ungrabAllLockStates(keyCode, modifiers);
    return granted;
}

void Hotkeys::ungrabAllLockStates(xcb_keycode_t keyCode, std::uint16_t modifiers) {
    for (std::size_t i = 0; i < 4; ++i) {
        xcb_ungrab_key(connection_->get(), keyCode, connection_->root(), modifiers | lockStates(i));
    }
}

bool Hotkeys::bind(std::uint32_t id, const app::KeyCombo& combo, std::function<void()> onPress,
                   std::function<void()> onRelease) {
    // Must come before the new grab: rebinding an id to the same keys would otherwise release what
    // was just grabbed. The old binding stays gone even when this returns false.
    unbind(id);
    const auto keysym = x11Keysym(combo.keyCode);
    const auto keyCode = keysym ? keyCodeOf(connection_->get(), *keysym) : std::nullopt;
    if (!keyCode) return false;
    const std::uint16_t modifiers = x11Modifiers(combo.modifiers);
    if (!grabAllLockStates(*keyCode, modifiers)) return false;
    // Recorded only once the grabs are granted, so each entry stands for grabs that unbind and the
    // destructor have to release.
    grabs_[id] = Grab{*keyCode, modifiers, std::move(onPress), std::move(onRelease)};
    return true;
}

void Hotkeys::unbind(std::uint32_t id) {
    const auto found = grabs_.find(id);
    if (found == grabs_.end()) return;
    ungrabAllLockStates(found->second.keyCode, found->second.modifiers);
    // xcb buffers requests; without the flush the key would stay taken from other programs until
    // something else is sent.
    xcb_flush(connection_->get());
    grabs_.erase(found);
}

int Hotkeys::fileDescriptor() const {
    return xcb_get_file_descriptor(connection_->get());
}

void Hotkeys::listen() {
    if (notifier_) return;
    // The notifier belongs to the calling thread's event loop. As the last member it is destroyed
    // before the connection whose descriptor it watches.
    notifier_ = std::make_unique<QSocketNotifier>(fileDescriptor(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { dispatchEvents(); });
}

void Hotkeys::dispatchEvents() {
    // Handlers run after the queue is read: one may bind or unbind keys.
    std::vector<std::function<void()>> due;
    while (auto event = xcbReply(xcb_poll_for_event(connection_->get()))) {
        // The top bit only marks events sent by another client, so it is cleared before comparing.
        const auto type = event->response_type & 0x7f;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) continue;
        // Press and release events have the same layout, so one cast serves both.
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
        const std::uint16_t held = key->state & relevantModifiers;
        for (const auto& [id, grab] : grabs_) {
            if (grab.keyCode != key->detail || grab.modifiers != held) continue;
            const auto& handler = type == XCB_KEY_PRESS ? grab.onPress : grab.onRelease;
            // This copies the handler, so it outlives its entry in `grabs_`. One that is already
            // due still runs if an earlier handler unbinds its id.
            if (handler) due.push_back(handler);
        }
    }
    for (const auto& handler : due) handler();
}

} // namespace kobble::platform
