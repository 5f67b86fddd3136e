#pragma once

#include "stage/types/OverlayItem.hpp"

namespace kobble::stage {

// Shows played on the stage. Not on the stage yet: none runs.
class ShowEngine {
public:
    virtual ~ShowEngine() = default;
    // Ends a running show as not finished.
    virtual void cutShowShort() {}
    virtual const OverlayItem* showPanelItem() const { return nullptr; }
    // Cuts a running show short when the stage can no longer play it.
    virtual void showTick() {}
};

} // namespace kobble::stage
