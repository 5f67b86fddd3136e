#pragma once

#include "service/http/HttpRequest.hpp"
#include "service/http/Problem.hpp"
#include "service/store/Store.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::service::auth {

// What the household whose signature checked may not ask, if anything.
using Refusal = std::function<std::optional<http::Problem>(const store::HouseholdRow&)>;

// Checks a signed request and answers the household that signed it. Every failure is a 401 and
// leaves nothing stored; only a request that checks has its nonce remembered. `refusal`'s answer,
// when there is one, comes in place of the household, and keeps no nonce either: the request can
// only be refused again. A store that cannot answer is a 503.
[[nodiscard]] std::expected<store::HouseholdRow, http::Problem>
checkSignature(const http::HttpRequest& request, store::Store& store, std::int64_t nowSeconds,
               const Refusal& refusal = nullptr);

// Checks a request signed by the holder of `publicKey` (standard base64) before any household
// holds it, as registration is: the same fields but the household's, whose id is not issued yet.
// The nonce is remembered under the key. Failures as `checkSignature`'s.
[[nodiscard]] std::expected<void, http::Problem> checkKeySignature(const http::HttpRequest& request,
                                                                   std::string_view publicKey,
                                                                   store::NonceRecords& store,
                                                                   std::int64_t nowSeconds);

} // namespace kobble::service::auth
