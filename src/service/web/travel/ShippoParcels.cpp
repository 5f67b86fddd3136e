#include "service/web/travel/TravelQuery.hpp"
#include "service/web/travel/TravelSources.hpp"
#include "service/web/upstream/UpstreamBody.hpp"
#include "service/web/upstream/UpstreamTime.hpp"
#include "signals/web/ParcelStatus.hpp"

#include <algorithm>
#include <utility>

namespace kobble::service::web {
namespace {

struct ShippoSubstatus {
    std::optional<std::string> code;
    template <class Self = ShippoSubstatus>
    static constexpr auto fields() {
        return core::fields(core::field("code", &Self::code));
    }
};
struct ShippoStatus {
    std::optional<std::string> status; // PRE_TRANSIT, TRANSIT, DELIVERED, RETURNED, FAILURE or UNKNOWN
    std::optional<ShippoSubstatus> substatus;
    std::optional<std::string> statusDate;
    template <class Self = ShippoStatus>
    static constexpr auto fields() {
        return core::fields(core::field("status", &Self::status), core::field("substatus", &Self::substatus),
                            core::field("status_date", &Self::statusDate));
    }
};
struct ShippoTrack {
    std::optional<ShippoStatus> trackingStatus; // null until the carrier has heard of the parcel
    std::optional<std::string> eta;
    template <class Self = ShippoTrack>
    static constexpr auto fields() {
        return core::fields(core::field("tracking_status", &Self::trackingStatus),
                            core::field("eta", &Self::eta));
    }
};

} // namespace
} // namespace kobble::service::web

KOBBLE_CODEC_LOCAL(kobble::service::web::ShippoSubstatus);
KOBBLE_CODEC_LOCAL(kobble::service::web::ShippoStatus);
KOBBLE_CODEC_LOCAL(kobble::service::web::ShippoTrack);

namespace kobble::service::web {
namespace {

// The client looks every half hour, every ten minutes while a parcel is out for delivery.
constexpr std::chrono::seconds kParcelFreshness{600};

// The client's carrier ids are Shippo's tokens with dashes for underscores ("canada-post" is
// "canada_post"), but for DHL, whose parcels Shippo tracks as DHL Express.
std::string shippoCarrier(std::string_view id) {
    if (id == "dhl") return "dhl_express";
    std::string token(id);
    std::ranges::replace(token, '-', '_');
    return token;
}

signals::ParcelStage stageOf(const ShippoStatus& status) {
    using signals::ParcelStage;
    const std::string code = status.substatus ? status.substatus->code.value_or("") : "";
    const std::string_view main = status.status ? std::string_view(*status.status) : "UNKNOWN";
    if (main == "PRE_TRANSIT")
        return code == "information_received" ? ParcelStage::info : ParcelStage::pending;
    if (main == "TRANSIT") {
        if (code == "out_for_delivery") return ParcelStage::outForDelivery;
        if (code == "pickup_available") return ParcelStage::pickup;
        if (code == "delivery_attempted" || code == "notice_left") return ParcelStage::attempted;
        return ParcelStage::transit;
    }
    if (main == "DELIVERED") return ParcelStage::delivered;
    if (main == "RETURNED" || main == "FAILURE") return ParcelStage::exception;
    if (main == "UNKNOWN") return ParcelStage::notFound;
    return ParcelStage::unknown;
}

std::optional<double> secondsOf(const std::optional<std::string>& text) {
    const auto date = upstreamDate(text);
    if (!date) return std::nullopt;
    return date->secondsSince1970;
}

// `v1/parcels` with "number" and "carrier" from Shippo's tracking status, one GET by carrier and
// number. Shippo needs the carrier; without it, or without the operator's key, the parcel is not
// available. A number the carrier does not know is answered as the stage "notFound".
class ShippoParcels final : public WebSource {
public:
    explicit ShippoParcels(KeyedUpstream upstream);

    [[nodiscard]] std::string_view route() const override;
    [[nodiscard]] std::expected<std::vector<UpstreamRequest>, SourceProblem>
    requests(const WebQuery& query) const override;
    [[nodiscard]] std::expected<SourceAnswer, SourceProblem>
    read(const WebQuery& query, std::span<const std::string> bodies) const override;
    // A keyed source counts every call against the operator's quota.
    [[nodiscard]] UpstreamBudget budget() const override { return {.burst = 20, .everyMs = 30'000}; }

private:
    KeyedUpstream upstream_;
};

} // namespace

ShippoParcels::ShippoParcels(KeyedUpstream upstream) : upstream_(std::move(upstream)) {}

std::string_view ShippoParcels::route() const {
    return "parcels";
}

std::expected<std::vector<UpstreamRequest>, SourceProblem>
ShippoParcels::requests(const WebQuery& query) const {
    if (!upstream_.key)
        return std::unexpected(SourceProblem{SourceFault::notAvailable, "parcels: no key configured"});
    const std::string_view number = query.param("number");
    if (!isTrackingNumber(number))
        return std::unexpected(SourceProblem{SourceFault::badQuery, "parcels: not a tracking number"});
    const std::string_view carrier = query.param("carrier");
    if (carrier.empty())
        return std::unexpected(SourceProblem{SourceFault::notAvailable, "parcels: the carrier is not known"});
    if (!isCarrierId(carrier))
        return std::unexpected(SourceProblem{SourceFault::badQuery, "parcels: not a carrier"});
    return std::vector<UpstreamRequest>{{
        .url = upstream_.base + "/tracks/" + shippoCarrier(carrier) + "/" + std::string(number),
        .headers = {{"Authorization", "ShippoToken " + *upstream_.key}},
    }};
}

std::expected<SourceAnswer, SourceProblem> ShippoParcels::read(const WebQuery& query,
                                                               std::span<const std::string> bodies) const {
    if (bodies.size() != 1)
        return std::unexpected(SourceProblem{SourceFault::upstreamBroke, "parcels: one answer expected"});
    const auto track = readUpstream<ShippoTrack>(bodies.front());
    if (!track)
        return std::unexpected(SourceProblem{SourceFault::upstreamBroke, "parcels: " + track.error()});
    const ShippoStatus status = track->trackingStatus.value_or(ShippoStatus{});
    const signals::ParcelStage stage = stageOf(status);
    const bool known = stage != signals::ParcelStage::notFound;
    auto body = core::encodeText(signals::ParcelStatus::at(
        stage, std::string(query.param("number")), std::string(query.param("carrier")),
        known ? secondsOf(status.statusDate) : std::nullopt, known ? secondsOf(track->eta) : std::nullopt));
    if (!body)
        return std::unexpected(
            SourceProblem{SourceFault::upstreamBroke, "parcels: " + body.error().describe()});
    return SourceAnswer{*std::move(body), kParcelFreshness};
}

std::unique_ptr<WebSource> shippoParcels(KeyedUpstream upstream) {
    return std::make_unique<ShippoParcels>(std::move(upstream));
}

} // namespace kobble::service::web
