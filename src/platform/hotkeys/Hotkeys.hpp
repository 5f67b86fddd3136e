#pragma once

#include "app/hotkeys/HotkeyRegistry.hpp"

#include <xcb/xcb.h>

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

namespace kobble::platform {

class XcbConnection;

// Global hot keys as passive key grabs on the root window. Each combination is grabbed with every
// state of NumLock and CapsLock, so it works whatever the lock keys say; a combination another
// client already grabbed is refused as a whole. Key releases are reported without the keyboard's
// auto-repeat, so a held key is one press and one release.
class Hotkeys final : public app::HotkeyRegistry {
public:
    enum class [[nodiscard]] Error { cannotConnect };

    // A connection of its own to `display` (empty: $DISPLAY).
    [[nodiscard]] static std::expected<std::unique_ptr<Hotkeys>, Error> open(const std::string& display = {});
    ~Hotkeys() override;

    bool bind(std::uint32_t id, const app::KeyCombo& combo, std::function<void()> onPress,
              std::function<void()> onRelease) override;
    void unbind(std::uint32_t id) override;

    // Runs the handlers of the key events that have arrived; the event loop calls it whenever the
    // connection has something to read (`listen`), tests call it themselves.
    void dispatchEvents();
    // Dispatches from the Qt event loop of this thread from now on.
    void listen();
    int fileDescriptor() const;

private:
    struct Grab {
        xcb_keycode_t keyCode = 0;
        std::uint16_t modifiers = 0;
        std::function<void()> onPress;
        std::function<void()> onRelease;
    };

    explicit Hotkeys(std::unique_ptr<XcbConnection> connection);
    bool grabAllLockStates(xcb_keycode_t keyCode, std::uint16_t modifiers);
    void ungrabAllLockStates(xcb_keycode_t keyCode, std::uint16_t modifiers);
    std::uint16_t lockStates(std::size_t index) const;

    std::unique_ptr<XcbConnection> connection_;
    std::uint16_t numLockMask_ = 0;
    std::map<std::uint32_t, Grab> grabs_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kobble::platform
