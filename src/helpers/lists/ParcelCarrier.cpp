/*
 * Holds the fixed table of carriers and looks them up by id with a linear search. Both lookups go
 * through all, so a row added to the table is at once known and named.
 */
#include "helpers/lists/ParcelCarrier.hpp"

#include <algorithm>
#include <array>

namespace kobble::helpers {

std::span<const ParcelCarrier> ParcelCarrier::all() {
    // Static storage keeps the returned span valid after the call. The array size is written out
    // and must change with the rows.
    static constexpr std::array<ParcelCarrier, 15> carriers{{
        {"dhl", "DHL"},
        {"ups", "UPS"},
        {"fedex", "FedEx"},
        {"usps", "USPS"},
        {"royal-mail", "Royal Mail"},
        {"parcelforce", "Parcelforce"},
        {"evri", "Evri"},
        {"dpd", "DPD"},
        {"canada-post", "Canada Post"},
        {"australia-post", "Australia Post"},
        {"china-post", "China Post"},
        {"aramex", "Aramex"},
        {"ghana-post", "Ghana Post"},
        {"nigeria-post", "Nigerian Post"},
        {"kenya-post", "Kenya Post"},
    }};
    return carriers;
}

std::optional<std::string> ParcelCarrier::nameOf(const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    const auto carriers = all();
    // The comparison is exact, so "dhl" is found and "DHL" is not.
    const auto found = std::ranges::find(carriers, *id, &ParcelCarrier::id);
    if (found == carriers.end()) return std::nullopt;
    return std::string(found->name);
}

bool ParcelCarrier::known(std::string_view id) {
    const auto carriers = all();
    return std::ranges::find(carriers, id, &ParcelCarrier::id) != carriers.end();
}

} // namespace kobble::helpers
