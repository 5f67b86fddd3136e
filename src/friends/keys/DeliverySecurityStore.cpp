/*
 * Gives the store interface its one out-of-line definition, the virtual destructor.
 */
#include "friends/keys/DeliverySecurityStore.hpp"

namespace kobble::friends {

DeliverySecurityStore::~DeliverySecurityStore() = default;

} // namespace kobble::friends
