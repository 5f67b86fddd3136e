#pragma once

#include "service/routes/Rates.hpp"
#include "service/routes/Router.hpp"
#include "service/store/StoreError.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

// Checks that several routes make of the household that signed a call.
namespace kobble::service::routes {

// Whether the sender pass is this service's, for the signing household and its key, and still good.
bool passVouches(const Call& call, std::string_view token);
// The 429 when the household that signed (if any) or its address did this too often lately.
std::optional<http::HttpResponse> refuseTooOften(const Call& call, const RateRule& rule);
// Whether the signing household and the other both accepted their friendship.
[[nodiscard]] store::Result<bool> acceptedFriends(const Call& call, std::string_view other);

} // namespace kobble::service::routes
