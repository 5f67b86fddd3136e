#pragma once

#include "scene/views/island/NotchIslandModel.hpp"
#include "scene/views/island/NotchIslandState.hpp"
#include "stage/speech/OverlayViews.hpp"

#include <memory>

namespace kobble::stage {

// Draws the island over a display's notch and measures its expanded body.
class IslandViews {
public:
    virtual ~IslandViews() = default;
    // The island's window view over `state`, sized for the state's notch.
    virtual OverlayView island(std::shared_ptr<scene::NotchIslandState> state) = 0;
    virtual QSizeF bodySize(const scene::NotchIslandModel& model) = 0;
};

} // namespace kobble::stage
