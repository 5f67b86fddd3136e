#pragma once

#include "core/Uuid.hpp"

#include <optional>

namespace kobble::stage {

// Friend deliveries played on the stage. Not on the stage yet: none plays.
class StageAlertReactions {
public:
    virtual ~StageAlertReactions() = default;
    // Ends a running delivery as skipped.
    virtual void skipDelivery() {}
    virtual void hideDeliveryCard() {}
    // The pet of the running alert reaction.
    virtual std::optional<core::Uuid> reactingPet() const { return std::nullopt; }
    virtual void stopReaction() {}
};

} // namespace kobble::stage
