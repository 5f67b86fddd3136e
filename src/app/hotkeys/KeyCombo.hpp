#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <string>

namespace kobble::app {

// A global key combination as the user recorded it. The stored form keeps the original program's
// key codes and modifier mask, so settings files move between installations unchanged; the hot-key
// layer maps them to the desktop's keys.
struct KeyCombo {
    static constexpr std::uint32_t command = 256;
    static constexpr std::uint32_t shift = 512;
    static constexpr std::uint32_t option = 2048;
    static constexpr std::uint32_t control = 4096;

    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;
    std::string key; // display name of the key: "P", "Space", "F5", an arrow

    bool operator==(const KeyCombo&) const = default;
    // "Ctrl+Alt+S", as this desktop names the modifiers.
    std::string display() const;

    template <class Self = KeyCombo>
    static constexpr auto fields() {
        return core::fields(core::field("keyCode", &Self::keyCode),
                            core::field("modifiers", &Self::modifiers), core::field("key", &Self::key));
    }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::KeyCombo);
