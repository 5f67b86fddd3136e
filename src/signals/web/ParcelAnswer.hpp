#pragma once

#include "signals/web/ParcelStatus.hpp"

#include <string_view>
#include <variant>

namespace kobble::signals {

// The outcome of looking one parcel up.
struct ParcelAnswer {
    struct NotFound {
        bool operator==(const NotFound&) const = default;
    };
    struct Unavailable { // no answer could be had: no connection, an unexpected reply, an unreadable body
        bool operator==(const Unavailable&) const = default;
    };
    std::variant<ParcelStatus, NotFound, Unavailable> value = Unavailable{};

    // The parcel service's reply: 200 with one status (stale when `staleHeader` is "true"),
    // 404 for a number it does not know, anything else unavailable.
    static ParcelAnswer of(int httpStatus, std::string_view body, const std::string* staleHeader);

    bool operator==(const ParcelAnswer&) const = default;
};

} // namespace kobble::signals
