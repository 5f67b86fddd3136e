/*
 * Gathers a script's spoken lines. Silent beats are skipped, so a position in the result need not
 * be the beat's index.
 */
#include "deliveries/script/DeliveryScript.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryScript::Look);

namespace kobble::deliveries {

std::vector<std::string> DeliveryScript::lines() const {
    std::vector<std::string> said;
    for (const Beat& beat : beats) {
        if (beat.say) said.push_back(*beat.say);
    }
    return said;
}

} // namespace kobble::deliveries
