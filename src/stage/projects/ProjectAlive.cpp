#include "scene/graph/Action.hpp"
#include "stage/projects/ProjectPainter.hpp"
#include "stage/projects/ProjectRun.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kobble::stage {

namespace {

using scene::Action;

void forEachBelow(scene::Node& node, const std::function<void(scene::Node&)>& body) {
    for (const auto& child : node.children()) {
        body(*child);
        forEachBelow(*child, body);
    }
}

void loop(scene::Node& node, std::vector<Action> steps) {
    node.run(Action::repeatForever(Action::sequence(std::move(steps))), "alive");
}

// The spokes turn once in nine seconds and the cabins are carried round the rim with them,
// moved but never turned. The wheel steps on when its rim has moved a point, not every frame:
// the same motion, with the frames between left as they were.
void turnWheel(scene::Node& wheel, double size) {
    constexpr double turn = 2 * std::numbers::pi;
    constexpr double period = 9;
    struct Cabin {
        std::weak_ptr<scene::Node> node;
        double radius, angle;
    };
    std::vector<Cabin> cabins;
    std::weak_ptr<scene::Node> spokes;
    for (const auto& child : wheel.children()) {
        if (child->name() == "spokes") spokes = child;
        if (child->name() == "cabin") {
            const QPointF at = child->position();
            cabins.push_back({child, std::hypot(at.x(), at.y()), std::atan2(at.y(), at.x())});
        }
    }
    const double steps = std::max(8.0, std::round(turn * wheelRadius * size)); // a point of rim each
    wheel.run(Action::custom(std::numeric_limits<double>::infinity(),
                             [cabins = std::move(cabins), spokes, steps, last = -1.0](scene::Node&, double elapsed) mutable {
                                 const double step = std::floor(std::fmod(elapsed, period) / period * steps);
                                 if (step == last) return;
                                 last = step;
                                 const double by = -turn * step / steps;
                                 if (const auto node = spokes.lock()) node->setRotation(by);
                                 for (const Cabin& cabin : cabins)
                                     if (const auto node = cabin.node.lock())
                                         node->setPosition({cabin.radius * std::cos(cabin.angle + by),
                                                            cabin.radius * std::sin(cabin.angle + by)});
                             }),
              "alive");
}

} // namespace

void comeAlive(const ProjectRun& run, double size, bool reduceMotion, const std::shared_ptr<ProjectEffects>& effects) {
    if (reduceMotion) return;
    forEachBelow(*run.node, [&](scene::Node& node) {
        const std::string& name = node.name();
        if (name == "wheel") {
            turnWheel(node, size);
        } else if (name == "eye") {
            loop(node, {Action::wait(effects->uniform(2.0, 3.5)), Action::scaleTo(1, 0.15, 0.07), Action::scaleTo(1, 1, 0.09)});
        } else if (name == "light") {
            loop(node, {Action::fadeAlphaTo(0.3, 0.5), Action::fadeAlphaTo(1, 0.5)});
        } else if (name == "arm") {
            loop(node, {Action::moveBy(0, 0.05 * size, 0.4), Action::moveBy(0, -0.05 * size, 0.4)});
        } else if (name == "pennant") {
            loop(node, {Action::scaleXTo(0.75, 0.35), Action::scaleXTo(1, 0.35)});
        } else if (name == "sign") {
            loop(node, {Action::rotateTo(0.1, 0.7), Action::rotateTo(-0.1, 0.7)});
        } else if (name == "sun") {
            loop(node, {Action::scaleTo(1.12, 0.8), Action::scaleTo(1, 0.8)});
        } else if (name == "rocket") {
            const auto puff = Action::perform([effects, size](scene::Node& rocket) {
                effects->smoke(rocket.position() + QPointF(effects->uniform(-0.15 * size, 0.15 * size), 0.05 * size));
            });
            loop(node, {Action::wait(1.3), puff, Action::moveBy(0.02 * size, 0, 0.05),
                        Action::moveBy(-0.04 * size, 0, 0.1), Action::moveBy(0.02 * size, 0, 0.05)});
        }
    });
    if (run.kind == "tower") loop(*run.node, {Action::rotateTo(0.03, 0.9), Action::rotateTo(-0.03, 0.9)});
    if (run.kind == "trophy")
        loop(*run.node, {Action::wait(2.6), Action::perform([effects](scene::Node&) { effects->sparkle(); })});
}

} // namespace kobble::stage
