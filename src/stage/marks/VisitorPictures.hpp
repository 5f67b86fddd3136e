#pragma once

#include "core/Pose.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/types/StagePet.hpp"
#include "stage/types/VisitorMarkStyle.hpp"

#include <QImage>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// Still pictures of marked visitors without the desktop stage: sample pets on a strip of ground,
// drawn by the same actors, sprites and marks as the stage. Main thread only.
namespace VisitorPictures {

struct Sample {
    StagePet pet;
    bool facingLeft = false;
    core::Pose pose = core::Pose::sit;
};

// Width max(0.6 P + N × 1.75 P, 220) and height 2.1 P points, drawn at twice that in pixels; the
// pets stand 1.75 P apart. None when the picture cannot be drawn.
std::optional<QImage> scene(const std::vector<Sample>& samples, VisitorMarkStyle style, bool dark, double pointSize,
                            const std::optional<std::string>& caption, const StageArt& art);

} // namespace VisitorPictures

} // namespace kobble::stage
