/*
 * Splits the direct children of a project's node into the parts its kind treats specially, matched
 * by name, and the rest, then starts one action on each. The call returns at once and the actions
 * play out on the nodes afterwards. The run is only read; chance and the rocket's launch go
 * through the effects passed in.
 */
#include "stage/projects/ProjectWreckArt.hpp"

#include "scene/graph/Action.hpp"
#include "stage/projects/ProjectRun.hpp"

#include <algorithm>
#include <numbers>

namespace kobble::stage {

namespace {

using scene::Action;
using Parts = std::vector<std::shared_ptr<scene::Node>>;

} // namespace

void ProjectWreckArt::breakApart(const ProjectRun& run, ProjectEffects& effects) const {
    scene::Node& node = *run.node;
    node.removeAllActions();
    Parts special, rest;
    // An empty name means no special parts: with reduced motion, or a kind not listed, each child
    // goes to the rest and none of the branches below applies.
    const std::string name = reduceMotion ? std::string()
                             : run.kind == "dominoes"    ? "domino"
                             : run.kind == "ferrisWheel" ? "wheel"
                             : run.kind == "rocket"      ? "rocket"
                             : run.kind == "trophy"      ? "trophy"
                                                         : std::string();
    for (const auto& child : node.children()) {
        // An endless animation left running on a part would pull against the action it gets below.
        child->removeAllActions();
        (!name.empty() && child->name() == name ? special : rest).push_back(child);
    }
    const double s = size;
    if (name == "domino") {
        // Index 0 has to be the domino nearest the vandal, as the fall starts there: left to right
        // for a vandal on the left, reversed for one on the right.
        std::ranges::sort(special, {}, [](const auto& d) { return d->position().x(); });
        if (!vandalOnLeft) std::ranges::reverse(special);
        const double angle = vandalOnLeft ? -1.35 : 1.35;
        // Each domino starts 0.09 s after the one before, so the fourth waits 0.27 s.
        for (std::size_t i = 0; i < special.size(); ++i)
            special[i]->run(Action::sequence({Action::wait(0.09 * static_cast<double>(i)), Action::rotateTo(angle, 0.14),
                                              Action::wait(1.6), Action::fadeOut(0.5)}));
    } else if (name == "wheel") {
        for (const auto& wheel : special) {
            const double d = effects.uniform(0, 1) < 0.5 ? -1 : 1;
            // The turn has the opposite sign to the travel, which makes the wheel roll rather than
            // slide.
            wheel->run(Action::sequence(
                {Action::group({Action::moveBy(7 * s * d, 0, 2), Action::rotateBy(-6 * std::numbers::pi * d, 2)}),
                 Action::fadeOut(0.3)}));
        }
    } else if (name == "rocket") {
        for (const auto& rocket : special) {
            effects.rocketOff();
            rocket->run(Action::sequence({Action::group({Action::moveBy(effects.uniform(-s, s), 5 * s, 0.9),
                                                         Action::rotateBy(effects.uniform(-0.6, 0.6), 0.9)}),
                                          Action::removeFromParent()}));
        }
    } else if (name == "trophy") {
        for (const auto& trophy : special)
            trophy->run(Action::sequence({Action::rotateTo(effects.uniform(0, 1) < 0.5 ? 1.5 : -1.5, 0.35),
                                          Action::wait(1.8), Action::fadeOut(0.5)}));
    }
    for (const auto& part : rest) {
        if (reduceMotion) {
            part->run(Action::sequence({Action::wait(1.2), Action::fadeOut(0.5)}));
            continue;
        }
        // The fall undoes the rise and goes 0.2 sizes lower: at size 64 with dy 50, a part climbs
        // 50 and drops 62.8, covering half of dx each way.
        const double dx = effects.uniform(-1.4 * s, 1.4 * s), dy = effects.uniform(0.3 * s, 1.1 * s);
        const double spin = effects.uniform(-3, 3);
        part->run(Action::sequence(
            {Action::group({Action::sequence({Action::moveBy(dx / 2, dy, 0.25), Action::moveBy(dx / 2, -dy - 0.2 * s, 0.35)}),
                            Action::rotateBy(spin, 0.6)}),
             Action::wait(1.5), Action::fadeOut(0.5)}));
    }
}

} // namespace kobble::stage
