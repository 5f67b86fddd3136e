/*
 * Works out how much of a monthly limit is left and what the record becomes after more is used.
 * Neither method changes the object; the caller keeps the returned one.
 */
#include "helpers/lists/ParcelAllowance.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>

KOBBLE_CODEC_DEFINE(kobble::helpers::ParcelAllowance);

namespace kobble::helpers {

std::int64_t ParcelAllowance::left(std::string_view month) const {
    if (this->month != month) return monthlyLimit;
    // The stored count is outside input: any number reads, none overflows.
    return monthlyLimit - std::clamp<std::int64_t>(used, 0, monthlyLimit);
}

ParcelAllowance ParcelAllowance::afterUsing(std::int64_t count, std::string_view month) const {
    if (this->month != month) return {std::string(month), std::clamp<std::int64_t>(count, 0, monthlyLimit)};
    const std::int64_t counted = std::clamp<std::int64_t>(used, 0, monthlyLimit);
    // Both parts are clamped before the sum, so it cannot overflow. It may pass the limit, as 14 +
    // 3 = 17 does, and left then gives 0.
    return {this->month, counted + std::clamp<std::int64_t>(count, 0, monthlyLimit)};
}

} // namespace kobble::helpers
