/*
 * Gives a pet a microphone and takes it back after a time, on request or when a news surprise
 * ends. mics_ holds the node in hand and tokens_ the number of the latest hold, both by pet. Each
 * hold replaces the one before, and each timer acts only if its number is still current.
 */
#include "stage/reactions/NewsMic.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/reactions/ReactionChoreography.hpp"

namespace kobble::stage {

using scene::Action;
using scene::ShapeNode;

NewsMic::NewsMic(StageController& stage, StageHooks& hooks, StageClock& clock)
    : stage_(stage), hooks_(hooks), clock_(clock) {}

void NewsMic::holdMic(PetActor& actor, double seconds) {
    const core::Uuid pet = actor.pet.id;
    // The old microphone goes without a fade, so the pet does not show two at once.
    tokens_.erase(pet);
    if (const auto held = mics_.find(pet); held != mics_.end()) {
        held->second->removeFromParent();
        mics_.erase(held);
    }
    const double s = stage_.pointSize();
    auto mic = handMic(s);
    mic->setAlpha(stage_.reduceMotion ? 1 : 0);
    actor.sprite->hold(mic, 0.42 * s, 0.38 * s, true);
    if (!stage_.reduceMotion) mic->run(Action::fadeIn(fadeSeconds));
    mics_[pet] = std::move(mic);
    // A 5 s hold renewed after 3 s has its first timer fire at 5 s, where it finds token 2 instead
    // of 1 and does nothing; the second puts the microphone away at 8 s.
    const std::uint64_t token = ++holds_;
    tokens_[pet] = token;
    later_.after(seconds, [this, pet, token] {
        const auto current = tokens_.find(pet);
        if (current != tokens_.end() && current->second == token) putAwayMic(pet, true);
    });
    hooks_.motion().scheduleWorld(true);
}

void NewsMic::putAwayMic(const core::Uuid& pet, bool animated) {
    tokens_.erase(pet);
    const auto held = mics_.find(pet);
    // A pet with no microphone is fine here, so endNewsScene can call this for the whole cast.
    if (held == mics_.end()) return;
    retire(held->second, animated);
    // Forgotten while it may still be fading, so a new hold in that time leaves the old node to
    // finish by itself.
    mics_.erase(held);
}

void NewsMic::endNewsScene(const brain::SurpriseInstance& instance) {
    if (!instance.type.starts_with(newsPrefix)) return;
    for (const auto& [role, pet] : instance.roles) {
        putAwayMic(pet, true);
        hooks_.cases().stashPhone(pet, true);
    }
}

void NewsMic::retire(const std::shared_ptr<scene::Node>& node, bool animated) const {
    if (!animated || stage_.reduceMotion) {
        node->removeFromParent();
        return;
    }
    node->run(Action::sequence({Action::fadeOut(fadeSeconds), Action::removeFromParent()}));
}

std::shared_ptr<scene::Node> NewsMic::handMic(double z) {
    auto root = scene::Node::make();
    root->setName(std::string(ReactionChoreography::propName));
    root->setZPosition(7);
    QPainterPath handle({0, 0});
    handle.lineTo(0.07 * z, 0.2 * z);
    // The same line is stroked twice, and the wider ink shows as a rim of 0.0175 z on each side of
    // the grey.
    root->addChild(ShapeNode::make(handle, {.stroke = scene::hexColour(AlertProps::ink), .lineWidth = 0.075 * z, .cap = Qt::RoundCap}));
    root->addChild(ShapeNode::make(handle, {.stroke = scene::hexColour("#8B8696"), .lineWidth = 0.04 * z, .cap = Qt::RoundCap}));
    auto grip = ShapeNode::rect({0.035 * z, 0.095 * z, 0.07 * z, 0.04 * z}, 1,
                                {.fill = scene::hexColour("#E5484D"), .stroke = scene::hexColour(AlertProps::ink)});
    // Close to the handle's own lean, atan(0.07 / 0.2) or about 0.34 radians, so a changed handle
    // line needs a new angle here.
    grip->setRotation(-0.33);
    root->addChild(grip);
    auto head = ShapeNode::circle(0.07 * z, {.fill = scene::hexColour("#3A3542"), .stroke = scene::hexColour(AlertProps::ink),
                                             .lineWidth = 1.4});
    head->setPosition({0.09 * z, 0.27 * z});
    root->addChild(head);
    QColor glint = scene::hexColour("#F4F1EA");
    glint.setAlphaF(0.7);
    auto shine = ShapeNode::circle(0.016 * z, {.fill = glint});
    shine->setPosition({0.075 * z, 0.29 * z});
    root->addChild(shine);
    return root;
}

} // namespace kobble::stage
