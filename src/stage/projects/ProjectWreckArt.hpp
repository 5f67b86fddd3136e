#pragma once

#include <functional>

namespace kobble::stage {

struct ProjectRun;

// How the drawn parts of a wrecked project fly apart: dominoes topple in a row away from the
// vandal, the wheel rolls off, the rocket takes off, the trophy tips over, the rest scatters.
// Every part but the rocket stays until the project itself goes.
struct ProjectWreckArt {
    double size = 64;
    bool reduceMotion = false;
    bool vandalOnLeft = true;
    std::function<double(double lo, double hi)> uniform;
    std::function<void()> rocketOff; // a rocket part took off

    void breakApart(const ProjectRun& run) const;
};

} // namespace kobble::stage
