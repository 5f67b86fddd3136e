/*
 * Plays a visit between two pets: one is dressed in props and walked to the other, a stamp shows
 * the outcome, and crumbs fly between them. Each step holds the scene through the run it is given.
 * The arrival waits for a token that the walk's end hands back, while the stamp and the crumbs set
 * `waitUntil`. Worn nodes are kept by pet id in one map, so a new arrival, the end of a phone
 * scene or the destructor can take them off again.
 */
#include "stage/cases/phones/TaxAuditor.hpp"

#include "brain/mind/StageEffect.hpp"
#include "content/text/Localization.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/cases/StageCasesLive.hpp"
#include "stage/cases/phones/PhoneArt.hpp"
#include "stage/cases/phones/StagePhones.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/surprises/SurpriseStage.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

using scene::Action;

// Indexed by crumb number in handCrumbs, so `crumbCount` must not exceed the number of colours
// here.
constexpr std::array<std::string_view, 4> crumbColours{"#D9B382", "#C99A5B", "#E7C99A", "#B9824F"};

// A point of the quadratic curve from `a` to `b` pulled toward `control`, at `t` from 0 to 1.
QPointF along(QPointF a, QPointF control, QPointF b, double t) {
    const double u = 1 - t;
    return u * u * a + 2 * u * t * control + t * t * b;
}

// Matches the start of the type with its dot: "tax.visit" passes, "taxes" does not.
bool endsWithPhones(std::string_view type) {
    return type.starts_with("phone.") || type.starts_with("chat.") || type.starts_with("tax.");
}

} // namespace

TaxAuditor::TaxAuditor(StageParts parts, SurpriseStage& surprises, StagePhones& phones)
    : parts_(parts), surprises_(surprises), phones_(phones) {}

// The map is not the only holder of these nodes, so dropping it would leave them on the sprites;
// each has to be detached.
TaxAuditor::~TaxAuditor() {
    for (const auto& [pet, worn] : gear_)
        for (const auto& node : worn) node->removeFromParent();
}

// An absent word equals neither literal, so a step without one falls through to PAID.
TaxAuditor::Stamp TaxAuditor::stampFor(const std::optional<std::string>& word) {
    if (word == "declared") return {content::L("DECLARED"), "#2E8B57"};
    if (word == "clear") return {content::L("CLEAR"), "#3B6FD4"};
    return {content::L("PAID"), "#C0392B"};
}

// The pointer leads into the map: it holds until this pet's gear is taken off, and null means the
// pet wears none.
const std::vector<std::shared_ptr<scene::Node>>* TaxAuditor::gear(const core::Uuid& pet) const {
    const auto found = gear_.find(pet);
    return found == gear_.end() ? nullptr : &found->second;
}

void TaxAuditor::takeOffGear(const core::Uuid& pet) {
    const auto found = gear_.find(pet);
    if (found == gear_.end()) return;
    for (const auto& node : found->second) node->removeFromParent();
    gear_.erase(found);
}

void TaxAuditor::arrives(PetActor& auditor, PetActor& target, SurpriseRun& run) {
    StageController& stage = parts_.controller;
    const double p = stage.pointSize();
    // Must come before the new gear is stored: the assignment below replaces the map entry, and
    // the old props would stay on the sprite with nothing left to find them by.
    takeOffGear(auditor.pet.id);
    auto visor = PhoneArt::visor(p);
    auto clipboard = PhoneArt::clipboard(p);
    auditor.sprite->wear(visor, -0.04 * p);
    auditor.sprite->hold(clipboard, -0.3 * p, 0.32 * p, false);
    gear_[auditor.pet.id] = {visor, clipboard};
    parts_.announce(content::L("{name} is on the way, from the Tax Office.", {{"name", auditor.pet.name}}),
                    StageCasesLive::announcePriority);

    // Leaves before the wait is set, so a run is not held for a walk that was never ordered.
    const auto surface = stage.surface(target);
    if (!surface) return;
    // Only this walk's end releases the wait.
    const core::Uuid token = core::Uuid::random();
    run.waitingForArrival = true;
    run.arrivalToken = token;
    // The auditor stops on the side it comes from. With P = 64, an auditor at 100 visiting a pet
    // at 500 walks to 500 - 60.8 = 439.2.
    const double x = target.position.x() + (auditor.position.x() < target.position.x() ? -standOff : standOff) * p;
    parts_.world.go(auditor, *surface, x, walkSpeed,
                    [weak = std::weak_ptr(self_), played = surprises_.heldRun(), token, a = auditor.pet.id,
                     b = target.pet.id] {
                        // `self_` is owned by this object alone, so the lock fails once the object
                        // is destroyed. The pets are looked up again by id because either may have
                        // left during the walk.
                        const auto self = weak.lock();
                        if (!self) return;
                        StageController& stage = (*self)->parts_.controller;
                        PetActor* auditor = stage.actor(a);
                        PetActor* target = stage.actor(b);
                        if (!auditor || !target) return;
                        auditor->face(target->position.x());
                        target->face(auditor->position.x());
                        auditor->mode = mode::Scripted{};
                        auditor->setPose(core::Pose::sit, (*self)->parts_.clock.now());
                        if (const auto run = played.lock()) run->arrived(token);
                        (*self)->parts_.hooks.bubbles().effect(a, brain::StageEffect::exclaim);
                    });
}

void TaxAuditor::stampClipboard(PetActor& auditor, const std::optional<std::string>& word, SurpriseRun& run) {
    const double p = parts_.controller.pointSize();
    const Stamp look = stampFor(word);
    auto stamp = PhoneArt::stamp(look.text, p, look.colour);
    stamp->setPosition({0, 1.15 * p});
    auditor.sprite->addChild(stamp);
    // Without motion the stamp stands for 1.8 s; otherwise it lasts 0.12 + 1.6 + 0.25 = 1.97 s.
    // Both outlast `stampHold`, so the scene moves on while the stamp still shows.
    if (parts_.controller.reduceMotion) {
        stamp->run(Action::sequence({Action::wait(1.8), Action::removeFromParent()}));
    } else {
        stamp->setAlpha(0);
        stamp->setScale(1.8);
        // The stamp comes down.
        stamp->run(Action::sequence({Action::group({Action::fadeIn(0.1), Action::scaleTo(1, 0.12)}), Action::wait(1.6),
                                     Action::fadeOut(0.25), Action::removeFromParent()}));
    }
    run.waitUntil = parts_.clock.now().adding(stampHold);
}

void TaxAuditor::handCrumbs(PetActor& giver, PetActor& receiver, SurpriseRun& run) {
    StageController& stage = parts_.controller;
    const auto scene = stage.scene(giver.display);
    // No scene means no crumbs and no hold: the run's `waitUntil` stays as it was.
    if (!scene) return;
    const double p = stage.pointSize();
    const bool reduced = stage.reduceMotion;
    const QPointF start = stage.localPoint(giver.position + QPointF(0, 0.4 * p), giver.display);
    const QPointF end = stage.localPoint(receiver.position + QPointF(0, 0.35 * p), receiver.display);
    const double midX = (start.x() + end.x()) / 2;
    const double top = std::max(start.y(), end.y());
    const double radius = p <= 48 ? 2 : p <= 64 ? 2.24 : 2.8;
    for (int i = 0; i < crumbCount; ++i) {
        scene::ShapeNode::Style style{.fill = scene::hexColour(crumbColours[static_cast<std::size_t>(i)]),
                                      .stroke = scene::hexColour(PhoneArt::ink)};
        auto crumb = scene::ShapeNode::circle(radius, style);
        crumb->setZPosition(60);
        crumb->setPosition(start);
        // Each crumb's control point lies 0.1 P higher than the last, which fans the paths out. A
        // quadratic curve between level ends rises half as high as its control, so at P = 64 the
        // first crumb peaks 11.2 above them.
        const QPointF control(midX, top + (0.35 + 0.1 * i) * p);
        const Action flight = reduced ? Action::moveTo(end.x(), end.y(), 0)
                                      : Action::custom(0.55, [start, control, end](scene::Node& node, double elapsed) {
                                            node.setPosition(along(start, control, end, std::min(1.0, elapsed / 0.55)));
                                        });
        // Starts are 0.08 s apart. The last crumb leaves at 0.24 s, lands at 0.79 s and is gone at
        // 0.99 s, within the 1.1 s hold.
        crumb->run(Action::sequence(
            {Action::wait(reduced ? 0 : 0.08 * i), flight, Action::fadeOut(0.2), Action::removeFromParent()}));
        scene->effects().addChild(crumb);
    }
    giver.face(receiver.position.x());
    run.waitUntil = parts_.clock.now().adding(stampHold);
}

void TaxAuditor::endPhoneScene(const brain::SurpriseInstance& instance) {
    // Scenes of other types leave phones and gear alone, even for the same pets.
    if (!endsWithPhones(instance.type)) return;
    for (const auto& [role, pet] : instance.roles) {
        phones_.stashPhone(pet, true);
        takeOffGear(pet);
    }
}

} // namespace kobble::stage
