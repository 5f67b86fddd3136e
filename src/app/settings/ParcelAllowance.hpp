#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <string>

namespace kobble::app {

// Parcels newly followed in one month, for the parcels helper's monthly limit.
struct ParcelAllowance {
    std::string month;
    std::int64_t used = 0;

    bool operator==(const ParcelAllowance&) const = default;

    template <class Self = ParcelAllowance>
    static constexpr auto fields() {
        return core::fields(core::field("month", &Self::month), core::field("used", &Self::used));
    }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::ParcelAllowance);
