#pragma once

#include "stage/projects/ProjectEffects.hpp"

namespace kobble::stage {

struct ProjectRun;

// How the drawn parts of a wrecked project fly apart: dominoes topple in a row away from the
// vandal, the wheel rolls off, the rocket takes off, the trophy tips over, the rest scatters.
// Every part but the rocket stays until the project itself goes.
struct ProjectWreckArt {
    double size = 64;
    bool reduceMotion = false;
    bool vandalOnLeft = true;

    void breakApart(const ProjectRun& run, ProjectEffects& effects) const;
};

} // namespace kobble::stage
