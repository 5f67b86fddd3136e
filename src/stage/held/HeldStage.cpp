#include "stage/held/HeldStage.hpp"

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/types/PetSize.hpp"

#include <QColor>
#include <cmath>
#include <numbers>

namespace kobble::stage {

namespace {

constexpr std::string_view nodeName = "heldItem";
constexpr double movingSpeed = 3;  // points per second
constexpr double rockAngle = 0.055; // radians
constexpr double rockHertz = 1.8;

QColor cardColour(const HeldProp& prop) {
    if (prop.masked) return QColor("#4B5563");
    switch (prop.kind) {
    case HeldProp::Kind::text:
    case HeldProp::Kind::note: return QColor("#FFF6D8");
    case HeldProp::Kind::link: return QColor("#DCE8FB");
    case HeldProp::Kind::image: return QColor("#DDF1E6");
    case HeldProp::Kind::file:
    case HeldProp::Kind::folder:
    case HeldProp::Kind::files: return QColor("#F1E4C6");
    }
    return QColor("#FFFFFF");
}

// The card above the pet's head, its badge and its name tag, in the sprite's points (y up).
std::shared_ptr<scene::Node> heldNode(const HeldProp& prop, double size) {
    auto root = scene::Node::make();
    root->setName(std::string(nodeName));
    root->setPosition({0, size * 1.02});
    root->setZPosition(5);
    const double w = size * 0.62;
    const double h = size * 0.44;
    const QRectF card(-w / 2, 0, w, h);
    if (prop.kind == HeldProp::Kind::files) {
        // A second sheet behind the first: more than one file.
        root->addChild(scene::ShapeNode::rect(card.translated(size * 0.05, size * 0.05), 3,
                                              {.fill = cardColour(prop).darker(112), .stroke = QColor("#5B4636")}));
    }
    root->addChild(scene::ShapeNode::rect(card, 3, {.fill = cardColour(prop), .stroke = QColor("#5B4636"), .lineWidth = 1.2}));
    if (prop.masked) {
        auto dots = scene::LabelNode::make("••••", {.size = size * 0.16, .color = Qt::white, .centredVertically = true});
        dots->setPosition({0, h / 2});
        root->addChild(dots);
    } else {
        for (int line = 0; line < 3; ++line) {
            const double y = h * (0.72 - 0.22 * line);
            root->addChild(scene::ShapeNode::rect(QRectF(-w * 0.36, y, w * (line == 2 ? 0.4 : 0.72), h * 0.07), 1,
                                                  {.fill = QColor("#8A7968")}));
        }
    }
    if (prop.badge) {
        const QRectF badge(w * 0.08, -h * 0.18, w * 0.5, h * 0.36);
        root->addChild(scene::ShapeNode::rect(badge, 2, {.fill = QColor(QString::fromStdString(prop.badge->colour))}));
        auto label = scene::LabelNode::make(prop.badge->label, {.size = size * 0.1, .color = Qt::white, .centredVertically = true});
        label->setPosition(badge.center());
        root->addChild(label);
    }
    auto tag = scene::LabelNode::make(prop.tag, {.size = size * 0.14, .color = QColor("#2B2118"), .centredVertically = true});
    tag->setPosition({0, h + size * 0.14});
    root->addChild(tag);
    return root;
}

} // namespace

double walkFactor(HeldWeight weight) {
    switch (weight) {
    case HeldWeight::light: return 1.0;
    case HeldWeight::medium: return 0.95;
    case HeldWeight::heavy: return 0.75;
    case HeldWeight::huge: return 0.55;
    }
    return 1.0;
}

const HeldProp* HeldStage::prop(const core::Uuid& pet) const {
    const auto found = props_.find(pet);
    return found == props_.end() ? nullptr : &found->second;
}

void HeldStage::setHeld(const core::Uuid& pet, const std::optional<HeldProp>& prop) {
    if (prop) {
        props_[pet] = *prop;
    } else {
        props_.erase(pet);
        motion_.erase(pet);
    }
    if (auto* actor = stage_.actor(pet)) applyHeld(*actor);
}

void HeldStage::setHeldStrain(const core::Uuid& pet, double strain) {
    const auto found = props_.find(pet);
    if (found == props_.end()) return;
    found->second.strain = std::isnan(strain) ? 1.0 : std::clamp(strain, 0.0, 1.0);
}

void HeldStage::applyHeld(PetActor& actor) {
    while (const auto old = actor.sprite->childNamed(nodeName)) old->removeFromParent();
    const auto* held = prop(actor.pet.id);
    actor.isHolding = held != nullptr;
    if (!held) return;
    actor.sprite->addChild(heldNode(*held, points(stage_.settings().petSize)));
    motion_[actor.pet.id] = Motion{.lastX = actor.position.x()};
    if (actor.pose() == core::Pose::walk || actor.pose() == core::Pose::run) actor.setPose(core::Pose::sit, clock_.now());
}

std::string HeldStage::heldTag(const core::Uuid& pet) const {
    const auto* held = prop(pet);
    return held ? held->tag : std::string();
}

void HeldStage::tickCarry(PetActor& actor, double dt) {
    const auto found = motion_.find(actor.pet.id);
    const auto* held = prop(actor.pet.id);
    if (found == motion_.end() || !held || !(dt > 0)) return;
    auto& motion = found->second;
    const double x = actor.position.x();
    const double velocity = (x - motion.lastX) / dt;
    const bool moving = std::holds_alternative<mode::Walking>(actor.mode) && std::abs(velocity) > movingSpeed;
    const double factor = walkFactor(held->weight);
    if (moving && !stage_.reduceMotion) {
        motion.rock += dt * 2 * std::numbers::pi * rockHertz * factor;
        actor.sprite->setRotation(rockAngle * std::sin(motion.rock));
        motion.rocking = true;
    } else {
        if (motion.rocking && actor.tumble == 0) actor.sprite->setRotation(0);
        motion.rocking = false;
    }
    motion.lastX = x;
}

} // namespace kobble::stage
