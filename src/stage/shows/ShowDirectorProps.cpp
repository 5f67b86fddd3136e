/*
 * Puts props and short effects into the scene of the run's display, looked up anew by the methods
 * that need it and skipped when there is none. place() and hold() list what they add in
 * run_.props, while sparkles and notes end by detaching themselves. The action times set here are
 * divided by the timeline's speed, so a faster show also fades and pops faster.
 */
#include "stage/shows/ShowDirector.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::stage {

namespace {
// Node name by which hold() finds the overhead prop a pet already has.
constexpr std::string_view kHeldOverHead = "heldProp";
}

void ShowDirector::place(const std::shared_ptr<scene::Node>& prop, QPointF at, double z, bool effects) {
    prop->setPosition(at);
    prop->setZPosition(z);
    // A prop that already has a parent is just moved: it neither fades in again nor gets listed
    // twice.
    if (prop->parent() != nullptr) return;
    const auto scene = stage_.scene(run_.surface.display);
    if (!scene) return;
    // A see-through prop (a beam of light) fades in only as far as its own alpha.
    const double alpha = prop->alpha();
    // Zeroed after its alpha was read, since that value is the target of the fade.
    prop->setAlpha(0);
    (effects ? scene->effects() : scene->zida()).addChild(prop);
    prop->run(scene::Action::fadeAlphaTo(alpha, (stage_.reduceMotion ? 0.05 : 0.25) / timeline_.speed()));
    run_.props.push_back(prop);
}

void ShowDirector::remove(const std::shared_ptr<scene::Node>& prop) {
    if (!prop) return;
    prop->run(scene::Action::sequence({scene::Action::fadeOut(0.25 / timeline_.speed()), scene::Action::removeFromParent()}));
}

std::shared_ptr<scene::Node> ShowDirector::hold(PetActor* actor, std::shared_ptr<scene::Node> prop, double up,
                                                bool overHead) {
    // Without a pet the prop comes back untouched, neither attached nor listed.
    if (actor == nullptr) return prop;
    if (overHead) {
        if (const auto old = actor->sprite->childNamed(kHeldOverHead)) old->removeFromParent();
        prop->setName(std::string(kHeldOverHead));
    }
    prop->setPosition({overHead ? 0 : 0.38 * size_, up * size_});
    prop->setZPosition(2);
    prop->setScale(0.2);
    // Detached first, because the prop may still hang where place() or an earlier hold() put it.
    prop->removeFromParent();
    // The sprite draws its own facing; what it holds in front is turned with it by a mirror.
    std::shared_ptr<scene::Node> holder = prop;
    // For a left-facing pet the prop sits in a node scaled by -1 in x, so an offset of 0.38 pet
    // sizes lands at -0.38. The mirror lives on the holder, which lets the pop below scale the
    // prop evenly without undoing it.
    if (!overHead && actor->facingLeft) {
        holder = scene::Node::make();
        holder->setXScale(-1);
        holder->addChild(prop);
    }
    actor->sprite->addChild(holder);
    const double s = timeline_.speed();
    prop->run(scene::Action::sequence({scene::Action::scaleTo(1.08, 0.14 / s), scene::Action::scaleTo(1, 0.08 / s)}));
    // The holder is listed because it is the sprite's direct child; without a mirror it is the
    // prop itself.
    run_.props.push_back(holder);
    return prop;
}

void ShowDirector::sparkle(double x, double up) {
    const auto scene = stage_.scene(run_.surface.display);
    if (!scene) return;
    const double s = timeline_.speed();
    const auto shine = scene::Effects::sparkle(point(x, up), scene->effects(), size_, stage_.reduceMotion, 1.2);
    if (shine)
        shine->run(scene::Action::sequence(
            {scene::Action::wait(1.4 / s), scene::Action::fadeOut(0.3 / s), scene::Action::removeFromParent()}));
}

void ShowDirector::hearts(PetActor* actor) {
    const auto scene = stage_.scene(run_.surface.display);
    if (actor == nullptr || !scene) return;
    scene::Effects::hearts(actor->sprite->position() + QPointF(0, 0.9 * size_), scene->effects(), size_, stage_.reduceMotion);
}

void ShowDirector::notes(double x, double up, int count, std::string_view colour) {
    const auto scene = stage_.scene(run_.surface.display);
    if (!scene || stage_.reduceMotion) return;
    const double s = timeline_.speed();
    for (int i = 0; i < count; ++i) {
        auto note = props_.label(i % 2 == 0 ? "\u266A" : "\u266B", 0.32 * size_, colour);
        // Notes stand a quarter of the pet size apart: three of them sit at -0.25, 0 and 0.25
        // around the point, and further ones go on to the right.
        note->setPosition(point(x, up) + QPointF((i - 1) * 0.25 * size_, 0));
        note->setAlpha(0);
        scene->effects().addChild(note);
        const double drift = rng_.doubleIn(-10, 10);
        note->run(scene::Action::sequence(
            {scene::Action::wait(i * 0.25 / s),
             scene::Action::group({scene::Action::fadeIn(0.15 / s), scene::Action::moveBy(drift, 0.9 * size_, 1.4 / s)}),
             scene::Action::fadeOut(0.3 / s), scene::Action::removeFromParent()}));
    }
}

} // namespace kobble::stage
