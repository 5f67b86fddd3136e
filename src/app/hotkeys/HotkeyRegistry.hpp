#pragma once

#include "app/hotkeys/KeyCombo.hpp"

#include <cstdint>
#include <functional>

namespace kobble::app {

// The desktop's global hot keys, as the application uses them: one combination per id.
class HotkeyRegistry {
public:
    virtual ~HotkeyRegistry() = default;

    // Binds `combo` to `id` in place of whatever was bound to it. False when the desktop refuses
    // the combination (another program holds it, or the keyboard has no such key).
    virtual bool bind(std::uint32_t id, const KeyCombo& combo, std::function<void()> onPress,
                      std::function<void()> onRelease) = 0;
    virtual void unbind(std::uint32_t id) = 0;
};

} // namespace kobble::app
