/*
 * Builds an alert from its parts, leaving the id to the random default and the delivery fields to
 * their defaults.
 */
#include "helpers/alerts/HelperAlert.hpp"

#include "core/codec/Json.hpp"

namespace kobble::helpers {

HelperAlert HelperAlert::make(std::string helper, std::string dedupeKey, Urgency urgency, CardContent card,
                              core::Date createdAt, core::Date validUntil, std::optional<std::string> lineKey,
                              std::map<std::string, std::string> params, std::optional<std::string> petHint) {
    HelperAlert alert;
    // This must come before `helper` is moved from on the next line, or the fallback key would
    // lose the id. A given but empty key is kept.
    alert.lineKey = lineKey ? std::move(*lineKey) : "helper." + helper;
    alert.helper = std::move(helper);
    alert.dedupeKey = std::move(dedupeKey);
    alert.urgency = urgency;
    alert.card = std::move(card);
    alert.createdAt = createdAt;
    alert.validUntil = validUntil;
    alert.params = std::move(params);
    alert.petHint = std::move(petHint);
    return alert;
}

} // namespace kobble::helpers

KOBBLE_CODEC_DEFINE(kobble::helpers::HelperAlert);
