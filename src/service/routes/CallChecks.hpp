#pragma once

#include "service/routes/Router.hpp"
#include "service/store/StoreError.hpp"

#include <string_view>

// Checks that several routes make of the household that signed a call.
namespace kobble::service::routes {

// Whether the sender pass is this service's, for the signing household and its key, and still good.
bool passVouches(const Call& call, std::string_view token);
// Whether the signing household and the other both accepted their friendship.
[[nodiscard]] store::Result<bool> acceptedFriends(const Call& call, std::string_view other);

} // namespace kobble::service::routes
