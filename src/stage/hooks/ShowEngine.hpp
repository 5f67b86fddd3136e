#pragma once

#include "core/time/Date.hpp"
#include "stage/types/OverlayItem.hpp"

#include <optional>
#include <string>
#include <utility>

namespace kobble::stage {

// The pets' shows, played on the stage. Not on the stage yet: none runs and none is planned.
class ShowEngine {
public:
    virtual ~ShowEngine() = default;
    // Ends a running show as not finished.
    virtual void cutShowShort() {}
    virtual const OverlayItem* showPanelItem() const { return nullptr; }
    // Cuts a running show short when the stage can no longer play it.
    virtual void showTick() {}
    // The show on now, by name, and the next one planned with its start, as the home page shows them.
    virtual std::optional<std::string> nowShowing() const { return std::nullopt; }
    virtual std::optional<std::pair<core::Date, std::string>> nextShow() const { return std::nullopt; }
};

} // namespace kobble::stage
