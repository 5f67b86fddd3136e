#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "helpers/alerts/DeliveryStyle.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::helpers {

// What the user changed about one helper; a field left none follows the helper's defaults.
struct HelperSetting {
    std::optional<bool> on;
    std::map<std::string, std::string> options; // by option id; override the option defaults
    std::optional<std::string> pet;             // the pet that delivers this helper's alerts
    std::optional<DeliveryStyle> delivery;
    std::optional<bool> sound;

    bool isEmpty() const { return !on && options.empty() && !pet && !delivery && !sound; }

    bool operator==(const HelperSetting&) const = default;
    // "options" is always written and required when reading.
    template <class Self = HelperSetting>
    static constexpr auto fields() {
        return core::fields(core::field("on", &Self::on), core::field("options", &Self::options),
                            core::field("pet", &Self::pet), core::field("delivery", &Self::delivery),
                            core::field("sound", &Self::sound));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::HelperSetting);
