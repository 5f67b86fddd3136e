#pragma once

#include "scene/textures/PetArtist.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/island/IslandViews.hpp"

namespace kobble::stage {

// The island drawn as the scene's overlay view, in the theme of `context`.
class SceneIslandViews final : public IslandViews {
public:
    SceneIslandViews(scene::ViewContext context, const scene::PetArtist& artist) : context_(context), artist_(artist) {}

    OverlayView island(std::shared_ptr<scene::NotchIslandState> state) override;
    QSizeF bodySize(const scene::NotchIslandModel& model) override;

private:
    scene::ViewContext context_;
    const scene::PetArtist& artist_;
};

} // namespace kobble::stage
