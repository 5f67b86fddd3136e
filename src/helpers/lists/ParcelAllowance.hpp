#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::helpers {

// Parcels newly followed in one month ("yyyy-MM"), for the parcel helper's monthly limit.
struct ParcelAllowance {
    static constexpr std::int64_t monthlyLimit = 15;

    std::string month;
    std::int64_t used = 0;

    // How many may still be newly followed in `month`.
    std::int64_t left(std::string_view month) const;
    // The allowance after following `count` more in `month`; another month starts afresh.
    ParcelAllowance afterUsing(std::int64_t count, std::string_view month) const;

    bool operator==(const ParcelAllowance&) const = default;

    template <class Self = ParcelAllowance>
    static constexpr auto fields() {
        return core::fields(core::field("month", &Self::month), core::field("used", &Self::used));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::ParcelAllowance);
