#pragma once

#include "service/web/SourceRegistry.hpp"
#include "service/web/travel/TravelConfig.hpp"

#include <memory>

namespace kobble::service::web {

// `v1/flights` with "number" and "date" from AeroDataBox's flight status by number.
std::unique_ptr<WebSource> aeroDataBoxFlights(KeyedUpstream upstream);

// `v1/parcels` with "number" and "carrier" from Shippo's tracking status.
std::unique_ptr<WebSource> shippoParcels(KeyedUpstream upstream);

// The flights for the registry of web sources, set by the config's "web" -> "flights": AeroDataBox
// through RapidAPI, with a key from rapidapi.com's AeroDataBox page.
[[nodiscard]] FamilySources flightsSources(const FamilySettings& settings);

// The parcels, set by the config's "web" -> "parcels": Shippo's tracking, with a live API token
// from apps.goshippo.com (Settings, API).
[[nodiscard]] FamilySources parcelsSources(const FamilySettings& settings);

} // namespace kobble::service::web
