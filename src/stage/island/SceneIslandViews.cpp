#include "stage/island/SceneIslandViews.hpp"

#include "scene/views/island/NotchIslandContent.hpp"
#include "scene/views/island/NotchIslandHostView.hpp"
#include "stage/speech/SceneOverlayViews.hpp"

namespace kobble::stage {

OverlayView SceneIslandViews::island(std::shared_ptr<scene::NotchIslandState> state) {
    return hostedView(scene::NotchIslandHostView::make(context_, std::move(state), &artist_));
}

QSizeF SceneIslandViews::bodySize(const scene::NotchIslandModel& model) {
    return scene::NotchIslandContent::make(context_, model)->sizeThatFits({});
}

} // namespace kobble::stage
