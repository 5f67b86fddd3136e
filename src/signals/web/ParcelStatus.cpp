/*
 * Converts between a parcel's stage and the id text kept in `status`, going through the stage's id
 * table both ways.
 */
#include "signals/web/ParcelStatus.hpp"

#include "core/codec/Json.hpp"

#include <utility>

KOBBLE_CODEC_DEFINE(kobble::signals::ParcelStatus);

namespace kobble::signals {

ParcelStatus ParcelStatus::at(ParcelStage stage, std::string number, std::optional<std::string> carrier,
                              std::optional<double> updated, std::optional<double> eta) {
    return ParcelStatus{.status = std::string(core::enumId(stage)),
                        .number = std::move(number),
                        .carrier = std::move(carrier),
                        .updated = updated,
                        .eta = eta};
}

ParcelStage ParcelStatus::stage() const {
    // A word outside the table, such as "lost", gives unknown here while `status` keeps the text.
    return core::enumFromId<ParcelStage>(status).value_or(ParcelStage::unknown);
}

} // namespace kobble::signals
