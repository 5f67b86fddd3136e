/*
 * Builds the score sign and gives the sports scenes their basic handling of a pet: handing it a
 * sign, taking it over, placing it on a surface and throwing confetti. Pets that takeOver puts in
 * scene.cast and signs that holdSign puts in scene.props are what SportsStage settles and clears
 * when the scene ends. Puffs and confetti go to the scene of the actor's display and are left out
 * when that display has none.
 */
#include "core/text/Graphemes.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SportsStage.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

constexpr std::string_view kPost = "#B98A4E";
constexpr std::string_view kStripe = "#FF9A62";
constexpr std::string_view kPuff = "#C9C3D3";

} // namespace

std::shared_ptr<scene::Node> signNode(const std::string& caption, const std::string& scoreline, double size) {
    // Text from the score service is counted as the user sees it; an overlong one stays off the sign.
    const std::int64_t characters = core::graphemeCount(scoreline, longestScoreline + 1);
    const std::string shown = characters > longestScoreline ? std::string() : scoreline;
    // The scoreline alone sets the width. At size 50 the minimum is 120 and each character asks
    // for 10, so 12 characters still fit the minimum and 13 make it 130. An empty or dropped
    // scoreline gives the minimum.
    const double w = std::max(2.4 * size, 0.2 * size * static_cast<double>(shown.empty() ? 0 : characters));
    const double h = 0.78 * size;
    auto sign = scene::Node::make();
    sign->addChild(scene::ShapeNode::rect(QRectF(-2, -0.3 * size, 4, 0.3 * size), 0, {.fill = scene::hexColour(kPost)}));
    sign->addChild(scene::ShapeNode::rect(QRectF(-w / 2, 0, w, h), 8,
                                          {.fill = QColor(Qt::white), .stroke = scene::hexColour(scene::Effects::ink), .lineWidth = 2.5}));
    sign->addChild(scene::ShapeNode::rect(QRectF(-w / 2 + 2, 0.6 * h, w - 4, 0.38 * h), 6,
                                          {.fill = scene::hexColour(kStripe)}));
    auto top = scene::LabelNode::make(caption, {.size = 0.26 * h, .color = scene::hexColour(scene::Effects::ink)});
    top->setPosition({0, 0.68 * h});
    sign->addChild(top);
    auto bottom = scene::LabelNode::make(shown, {.size = 0.36 * h, .color = scene::hexColour(scene::Effects::ink)});
    bottom->setPosition({0, 0.16 * h});
    sign->addChild(bottom);
    return sign;
}

void SportsStage::holdSign(PetActor& actor, const SportsMoment& moment, SportsScene& scene) {
    const double s = petSize(parts_);
    // A pet holds one prop at a time, found by this name, so the old one has to go before the new
    // sign takes the name.
    if (auto old = actor.sprite->childNamed("heldProp")) old->removeFromParent();
    auto sign = signNode(moment.caption(), moment.scoreline, s);
    sign->setPosition({0, 1.25 * s});
    sign->setScale(0.1);
    sign->setName("heldProp");
    actor.sprite->addChild(sign);
    // The pop changes only the scale and the bob below only the position, so both can run on the
    // sign at once.
    sign->run(scene::Action::sequence({scene::Action::scaleTo(1.08, 0.15), scene::Action::scaleTo(1, 0.08)}));
    sign->run(scene::Action::repeatForever(
        scene::Action::sequence({scene::Action::moveBy(0, 4, 0.4), scene::Action::moveBy(0, -4, 0.4)})));
    scene.props.push_back(sign);
}

void SportsStage::takeOver(PetActor& actor, SportsScene& scene) {
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    // The end of a scene settles just the pets listed here; one left out would stay Scripted.
    scene.cast.push_back(actor.pet.id);
}

// Does not add the pet to a cast; a caller that wants it settled at the end must also see to that.
void SportsStage::standOn(PetActor& actor, const Surface& surface, double x, bool facingLeft) {
    StageController& stage = parts_.controller;
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    actor.position = {surface.clamp(x, 0.4 * petSize(parts_)), surface.y};
    actor.surfaceID = surface.id;
    actor.display = surface.display;
    actor.windowOffset.reset();
    // Position, surface and display are already the new ones here, so the actor is attached where
    // it now belongs.
    stage.attach(actor);
    actor.facingLeft = facingLeft;
    actor.sprite->setFacingLeft(facingLeft);
    actor.setPose(core::Pose::sit, parts_.clock.now());
    if (const auto shown = stage.scene(actor.display))
        scene::Effects::puff(stage.localPoint(actor.position, actor.display), shown->effects(),
                             petSize(parts_), kPuff);
}

void SportsStage::confetti(const PetActor& actor, QPointF stagePoint, double width) {
    if (const auto shown = parts_.controller.scene(actor.display))
        scene::Effects::confetti(parts_.controller.localPoint(stagePoint, actor.display), shown->effects(),
                                 width, false, confetti_);
}

} // namespace kobble::stage
