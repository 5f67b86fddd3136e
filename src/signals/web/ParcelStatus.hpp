#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::signals {

// Where a parcel is on its way.
enum class ParcelStage {
    pending,
    info,
    transit,
    customs,
    customsInfo,
    cleared,
    outForDelivery,
    pickup,
    attempted,
    delivered,
    exception,
    unknown,
    notFound,
};

// A parcel in a final stage is not looked up again.
constexpr bool isFinal(ParcelStage stage) {
    return stage == ParcelStage::delivered || stage == ParcelStage::exception;
}

// The status of one parcel as the parcel service reports it. Times are seconds since 1970.
struct ParcelStatus {
    std::string status; // the stage as sent, kept even when it is no stage we know
    std::string number;
    std::optional<std::string> carrier;
    std::optional<double> updated;
    std::optional<double> eta;
    // Older than the latest lookup: the service said so, or the lookup failed and this was kept.
    // Never written, so a status read back is fresh.
    bool stale = false;

    bool operator==(const ParcelStatus&) const = default;

    static ParcelStatus at(ParcelStage stage, std::string number, std::optional<std::string> carrier = {},
                           std::optional<double> updated = {}, std::optional<double> eta = {});

    // The stage `status` names, or unknown.
    ParcelStage stage() const;

    template <class Self = ParcelStatus>
    static constexpr auto fields() {
        return core::fields(core::field("status", &Self::status), core::field("number", &Self::number),
                            core::field("carrier", &Self::carrier), core::field("updated", &Self::updated),
                            core::field("eta", &Self::eta));
    }
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::ParcelStage> {
    static constexpr std::array<std::string_view, 13> ids{
        "pending", "info",      "transit",   "customs",   "customsInfo", "cleared", "outForDelivery",
        "pickup",  "attempted", "delivered", "exception", "unknown",     "notFound"};
};

KOBBLE_CODEC(kobble::signals::ParcelStatus);
