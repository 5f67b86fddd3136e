/*
 * Answers questions about one service from the map of switches, and checks that map against its
 * bounds. Each lookup stands alone and has a fallback for a name without an entry: on for isOn,
 * nothing for message and soon. fault walks the entries in name order and stops at the first one
 * out of bounds.
 */
#include "protocol/status/ServiceSwitches.hpp"

#include "core/codec/Json.hpp"
#include "protocol/status/Characters.hpp"

#include <fmt/format.h>

KOBBLE_CODEC_DEFINE(kobble::protocol::ServiceSwitches::Switch);
KOBBLE_CODEC_DEFINE(kobble::protocol::ServiceSwitches);

namespace kobble::protocol {

bool ServiceSwitches::isOn(std::string_view service) const {
    // The map's default ordering looks up by std::string, so the view is copied into one first.
    const auto found = services.find(std::string(service));
    return found == services.end() || found->second.enabled;
}

std::optional<std::string> ServiceSwitches::message(std::string_view service) const {
    const auto found = services.find(std::string(service));
    return found == services.end() ? std::nullopt : found->second.message;
}

std::optional<bool> ServiceSwitches::soon(std::string_view service) const {
    const auto found = services.find(std::string(service));
    return found == services.end() ? std::nullopt : found->second.soon;
}

std::optional<core::DecodeError> ServiceSwitches::fault() const {
    if (services.size() > maxServices)
        return core::DecodeError{"services", fmt::format("more than {} services", maxServices)};
    for (const auto& [name, serviceSwitch] : services) {
        if (name.size() > maxNameBytes)
            return core::DecodeError{"services." + name,
                                     fmt::format("a name longer than {} bytes", maxNameBytes)};
        // Measured in characters, where the name above is measured in bytes; a message of exactly
        // 1000 passes.
        if (serviceSwitch.message && !withinCharacters(*serviceSwitch.message, maxMessageCharacters)) {
            return core::DecodeError{"services." + name + ".message",
                                     fmt::format("longer than {} characters", maxMessageCharacters)};
        }
    }
    return std::nullopt;
}

} // namespace kobble::protocol
