#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/SportsStage.hpp"

#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

constexpr double kConfettiWidth = 4;   // pet lengths
constexpr double kConfettiHeight = 1.8; // over the floor
constexpr double kBurstHeight = 2.4;
constexpr double kBurstGap = 2;
constexpr double kBurstDelay = 0.35; // seconds between bursts
constexpr int kDots = 10;

// Ten dots flying out from `at` while they fade.
void burst(scene::Node& layer, QPointF at, double size, const SportsStage::Colours& colours, double delay) {
    using scene::Action;
    for (int i = 0; i < kDots; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDots;
        auto dot = scene::ShapeNode::circle(0.06 * size,
                                            {.fill = scene::hexColour(i % 2 == 0 ? colours.first : colours.second)});
        dot->setPosition(at);
        dot->setAlpha(0);
        layer.addChild(dot);
        const double reach = 0.8 * size;
        dot->run(Action::sequence({Action::wait(delay), Action::fadeIn(0),
                                   Action::group({Action::moveBy(reach * std::cos(angle), reach * std::sin(angle), 0.6),
                                                  Action::fadeOut(0.6)}),
                                   Action::removeFromParent()}));
    }
}

} // namespace

void SportsStage::partyEffect(std::string_view name, const std::vector<PetActor*>& group, const Colours& colours,
                              const Surface& surface) {
    if (group.empty()) return;
    const DisplayID display = group.front()->display;
    const auto shown = parts_.stage.scene(display);
    if (!shown) return;
    const double s = size();
    double x = 0;
    for (const PetActor* actor : group) x += actor->sprite->position().x();
    x /= static_cast<double>(group.size());
    const double floorY = parts_.stage.localPoint({0, surface.y}, display).y();
    if (name == "confetti") {
        scene::Effects::confetti({x, floorY + kConfettiHeight * s}, shown->effects(), kConfettiWidth * s, false, confetti_);
        return;
    }
    for (int b = 0; b < 3; ++b)
        burst(shown->effects(), {x + (b - 1) * kBurstGap * s, floorY + kBurstHeight * s}, s, colours, b * kBurstDelay);
}

} // namespace kobble::stage
