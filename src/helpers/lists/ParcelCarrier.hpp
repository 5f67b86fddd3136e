#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::helpers {

// A carrier the parcel editor offers, by the id the parcel service knows it under.
struct ParcelCarrier {
    std::string_view id;
    std::string_view name;

    static std::span<const ParcelCarrier> all();
    // The name of the carrier with exactly this id; none for no id or one the table lacks.
    static std::optional<std::string> nameOf(const std::optional<std::string>& id);
    static bool known(std::string_view id);
};

} // namespace kobble::helpers
