/*
 * Widens the narrower error variants into EndpointError by moving out whichever alternative is
 * held; this compiles only while each of their alternatives converts to EndpointError.
 */
#include "friends/endpoints/EndpointError.hpp"

namespace kobble::friends {

EndpointError endpointError(SendError error) {
    return std::visit([](auto&& e) { return EndpointError(std::move(e)); }, std::move(error));
}

EndpointError endpointError(DeliveryStateError error) {
    return std::visit([](auto&& e) { return EndpointError(std::move(e)); }, std::move(error));
}

EndpointError badPath() {
    return FriendsError::network(std::string(kBadURLMessage));
}

} // namespace kobble::friends
