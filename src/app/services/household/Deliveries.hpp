#pragma once

#include "core/Uuid.hpp"

#include <optional>

namespace kobble::stage {
struct StagePet;
}

namespace kobble::app {

// The special-deliveries inbox, its mailbox and its guests on the stage. Not built yet: no
// mailbox is checked and no delivery guest walks.
class Deliveries {
public:
    virtual ~Deliveries();
    virtual void mailboxTick() {}
    // The pet arriving with a special delivery, while one is on its way.
    virtual std::optional<stage::StagePet> deliveryGuestPet() const;
    // True when the click belonged to a special delivery and was handled there.
    virtual bool deliveryClicked(const core::Uuid& /*pet*/) { return false; }
};

} // namespace kobble::app
