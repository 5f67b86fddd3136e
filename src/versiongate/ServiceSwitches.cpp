/*
 * Looks a service up by name in the `services` map and answers from its entry; a name without one
 * counts as on, with no message and nothing said about `soon`. `accepted` bounds the number of
 * entries, the names and the messages.
 */
#include "versiongate/ServiceSwitches.hpp"

#include "core/codec/Json.hpp"
#include "versiongate/Characters.hpp"

#include <algorithm>

KOBBLE_CODEC_DEFINE(kobble::versiongate::ServiceSwitches::Switch);
KOBBLE_CODEC_DEFINE(kobble::versiongate::ServiceSwitches);

namespace kobble::versiongate {

bool ServiceSwitches::isOn(std::string_view service) const {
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

bool ServiceSwitches::accepted() const {
    // The count is compared first, so an oversized map is refused without walking its entries.
    // Names are measured in bytes, messages through `withinCharacters`, and an entry without a
    // message passes that part.
    return services.size() <= maxServices && std::ranges::all_of(services, [](const auto& entry) {
               const auto& [name, serviceSwitch] = entry;
               return name.size() <= maxNameBytes &&
                      (!serviceSwitch.message ||
                       withinCharacters(*serviceSwitch.message, maxMessageCharacters));
           });
}

} // namespace kobble::versiongate
