// Shippo's tracking status, read as the parcels route reads it for the carrier and number on the
// first line ("usps 9205590164917312751089").

#include "UpstreamReading.hpp"
#include "service/web/travel/TravelSources.hpp"
#include "signals/web/ParcelStatus.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::service::web;
    static const auto source = shippoParcels({.key = "k3y", .base = "https://127.0.0.1"});
    const auto [head, rest] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    const WebQuery query = kobble::fuzz::queryOfTwo("parcels", head, "carrier", "number");
    if (!source->requests(query)) return 0;
    kobble::fuzz::answersWhatHouseholdsRead<kobble::signals::ParcelStatus>(*source, query, rest);
    return 0;
}
