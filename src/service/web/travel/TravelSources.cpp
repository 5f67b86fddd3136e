#include "service/web/travel/TravelSources.hpp"

namespace kobble::service::web {

FamilySources flightsSources(const FamilySettings& settings) {
    auto upstream = KeyedUpstream::read(settings.section, "flights", "https://aerodatabox.p.rapidapi.com");
    if (!upstream) return std::unexpected(std::move(upstream.error()));
    return oneSource(aeroDataBoxFlights(*std::move(upstream)));
}

FamilySources parcelsSources(const FamilySettings& settings) {
    auto upstream = KeyedUpstream::read(settings.section, "parcels", "https://api.goshippo.com");
    if (!upstream) return std::unexpected(std::move(upstream.error()));
    return oneSource(shippoParcels(*std::move(upstream)));
}

} // namespace kobble::service::web
