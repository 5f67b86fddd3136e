/*
 * Builds each dance routine as a flat list of steps and adds up how long it lasts in beats.
 * danceSteps picks one builder by routine, and the builders append runs of alternating frames
 * through repeated, with single held steps between them. Each routine opens on frame 0 for one
 * beat and closes on frame 15 for two. Nothing is cached or shared, so every call returns a new
 * list, and danceBeats builds one just to sum it.
 */
#include "stage/scenes/matchday/DanceSteps.hpp"

#include <initializer_list>
#include <numeric>

namespace kobble::stage {
namespace {

// The frames in turn, `times` over, each for `beats`.
void repeated(std::vector<DanceStep>& steps, std::initializer_list<int> frames, int times, double beats, double hop = 0,
              double slide = 0) {
    // Hop and slide go to every step, not to the run as a whole: {3, 4} four times at slide 0.15
    // makes eight steps and 1.2 pet lengths.
    for (int n = 0; n < times; ++n)
        for (const int frame : frames) steps.push_back({.frame = frame, .beats = beats, .hop = hop, .slide = slide});
}

std::vector<DanceStep> pinchKnock() {
    std::vector<DanceStep> steps{{.frame = 0, .beats = 1}};
    repeated(steps, {1, 2}, 8, 0.5);
    repeated(steps, {1, 2}, 2, 0.5, 0.2);
    steps.insert(steps.end(), {{.frame = 1, .beats = 0.5, .turn = true}, {.frame = 2, .beats = 0.5},
                               {.frame = 1, .beats = 0.5, .turn = true}, {.frame = 2, .beats = 0.5}});
    repeated(steps, {1, 2}, 4, 0.25);
    repeated(steps, {1, 2}, 4, 0.5);
    steps.push_back({.frame = 15, .beats = 2});
    return steps;
}

std::vector<DanceStep> heelHop() {
    std::vector<DanceStep> steps{{.frame = 0, .beats = 1}};
    // Each half slides 1.2 out and then 1.2 back, so the dancer holds frame 5 where the half
    // began.
    for (int half = 0; half < 2; ++half) {
        repeated(steps, {3, 4}, 4, 0.5, 0.08, 0.15);
        repeated(steps, {3, 4}, 4, 0.5, 0.08, -0.15);
        steps.push_back({.frame = 5, .beats = 2});
    }
    steps.push_back({.frame = 15, .beats = 2});
    return steps;
}

std::vector<DanceStep> lockDrop() {
    std::vector<DanceStep> steps{{.frame = 0, .beats = 1}};
    for (int n = 0; n < 3; ++n)
        steps.insert(steps.end(), {{.frame = 0, .beats = 1}, {.frame = 6, .beats = 1}, {.frame = 0, .beats = 0.5},
                                   {.frame = 7, .beats = 1.5}});
    repeated(steps, {8, 9}, 4, 0.5, 0.05);
    steps.insert(steps.end(), {{.frame = 6, .beats = 1}, {.frame = 7, .beats = 2}, {.frame = 15, .beats = 2}});
    return steps;
}

std::vector<DanceStep> funk() {
    std::vector<DanceStep> steps{{.frame = 0, .beats = 1}};
    repeated(steps, {8, 9}, 8, 0.5, 0.06);
    repeated(steps, {12, 13}, 4, 0.5);
    steps.insert(steps.end(), {{.frame = 10, .beats = 1}, {.frame = 14, .beats = 1}});
    repeated(steps, {8, 9}, 4, 0.5, 0.06);
    steps.insert(steps.end(), {{.frame = 10, .beats = 2}, {.frame = 15, .beats = 2}});
    return steps;
}

std::vector<DanceStep> shimmy() {
    std::vector<DanceStep> steps{{.frame = 0, .beats = 1}};
    repeated(steps, {12, 13}, 12, 0.25);
    repeated(steps, {14, 10}, 2, 0.5);
    repeated(steps, {12, 13}, 8, 0.25);
    steps.insert(steps.end(), {{.frame = 11, .beats = 2}, {.frame = 15, .beats = 2}});
    return steps;
}

} // namespace

std::vector<DanceStep> danceSteps(DanceRoutine routine) {
    switch (routine) {
    case DanceRoutine::pinchKnock: return pinchKnock();
    case DanceRoutine::heelHop: return heelHop();
    case DanceRoutine::lockDrop: return lockDrop();
    case DanceRoutine::funk: return funk();
    case DanceRoutine::shimmy: return shimmy();
    }
    // Reached only by a value outside the enumerators; danceBeats then gives 0.
    return {};
}

double danceBeats(DanceRoutine routine) {
    const auto steps = danceSteps(routine);
    // The start value must be the double 0.0, because accumulate sums in its type and an int would
    // drop the half beats. Shimmy comes to 1 + 6 + 2 + 4 + 2 + 2 = 17.
    return std::accumulate(steps.begin(), steps.end(), 0.0, [](double sum, const DanceStep& s) { return sum + s.beats; });
}

} // namespace kobble::stage
