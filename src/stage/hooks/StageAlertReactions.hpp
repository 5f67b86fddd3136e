#pragma once

namespace kobble::stage {

// Friend deliveries played on the stage. Not on the stage yet: none plays.
class StageAlertReactions {
public:
    virtual ~StageAlertReactions() = default;
    // Ends a running delivery as skipped.
    virtual void skipDelivery() {}
    virtual void hideDeliveryCard() {}
};

} // namespace kobble::stage
