#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::signals {

// A connected input accessory (mouse, keyboard, headset) that reports a battery.
struct AccessoryInfo {
    std::string id; // its serial number, or its product name when it has none
    std::string name;
    int level = 0; // battery charge, percent

    bool operator==(const AccessoryInfo&) const = default;

    template <class Self = AccessoryInfo>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("level", &Self::level));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::AccessoryInfo);
