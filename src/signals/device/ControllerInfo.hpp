#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::signals {

// A connected game controller that reports a battery.
struct ControllerInfo {
    std::string id;        // its vendor name and position in the current list
    std::string name;      // the vendor name, or a generic name
    int battery = 0;       // percent
    bool charging = false; // charging or full

    bool operator==(const ControllerInfo&) const = default;

    template <class Self = ControllerInfo>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("battery", &Self::battery), core::field("charging", &Self::charging));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::ControllerInfo);
