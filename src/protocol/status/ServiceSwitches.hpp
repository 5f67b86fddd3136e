#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::protocol {

// The service's switches for its features, signed and sent with the version policy: a feature it
// switches off pauses with its message, one it marks as coming soon shows so. A service without
// an entry counts as on.
struct ServiceSwitches {
    static constexpr std::size_t maxServices = 200;
    static constexpr std::size_t maxNameBytes = 64;
    static constexpr std::int64_t maxMessageCharacters = 1000;

    struct Switch {
        bool enabled = true;
        std::optional<std::string> message{}; // shown while the service is off
        std::optional<bool> soon{};           // coming soon, whether on or off

        bool operator==(const Switch&) const = default;
        template <class Self = Switch>
        static constexpr auto fields() {
            return core::fields(core::field("enabled", &Self::enabled),
                                core::field("message", &Self::message), core::field("soon", &Self::soon));
        }
    };

    std::map<std::string, Switch> services;
    std::optional<double> issued{}; // only ordered against other switches: larger is newer

    bool isOn(std::string_view service) const;
    // The entry's message, whether the service is on or not; callers show it while it is off.
    std::optional<std::string> message(std::string_view service) const;
    std::optional<bool> soon(std::string_view service) const;

    // Within the bounds of what the switches may hold: the field past them and how, when one is.
    std::optional<core::DecodeError> fault() const;
    bool accepted() const { return !fault(); }

    bool operator==(const ServiceSwitches&) const = default;
    template <class Self = ServiceSwitches>
    static constexpr auto fields() {
        return core::fields(core::field("services", &Self::services), core::field("issued", &Self::issued));
    }
};

} // namespace kobble::protocol

KOBBLE_CODEC(kobble::protocol::ServiceSwitches::Switch);
KOBBLE_CODEC(kobble::protocol::ServiceSwitches);
