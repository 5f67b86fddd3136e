/*
 * Shapes a report on its way out and checks a registration reply on its way in, before its id can
 * be stored.
 */
#include "friends/endpoints/RequestBodies.hpp"

#include "core/text/Graphemes.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"

namespace kobble::friends {

FriendReport reportOf(std::string_view reason) {
    return {core::firstGraphemes(reason, maxReportCharacters)};
}

std::expected<std::string, core::DecodeError> issuedHouseholdID(Registered registered) {
    if (!deliveries::DeliveryEnvelope::isID(registered.id))
        return std::unexpected(
            core::DecodeError{"id", "Expected a household id of 1 to 64 letters, digits and \"-\"."});
    // `registered` was passed by value, so its id can be moved out.
    return std::move(registered.id);
}

} // namespace kobble::friends
