/*
 * Throws a held item to a pet along a curve and has the pet hop to meet it. catchHeld starts the
 * flight as a scene action and sets two clock callbacks, one to land the item if the flight never
 * finishes and one to start the hop. Both ways of landing share one stored completion, so it is
 * called at most once. The hop is only a start time on the actor, which tickCatchHop turns into
 * lift on each tick.
 */
#include "render/pet/PetArtwork.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/held/carry/HeldArt.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/stations/PetStations.hpp"

#include <algorithm>
#include <utility>

namespace kobble::stage {

namespace {

QPointF quadratic(QPointF from, QPointF control, QPointF to, double t) {
    const double u = 1 - t;
    return u * u * from + 2 * u * t * control + t * t * to;
}

} // namespace

void PetStations::catchHeld(const core::Uuid& pet, const HeldProp& prop, std::function<void()> done) {
    PetActor* actor = parts_.controller.actor(pet);
    const auto scene = actor ? parts_.controller.scene(actor->display) : nullptr;
    // With nothing to show, the item counts as caught at once, so the caller still gets its
    // completion.
    if (parts_.controller.reduceMotion || !actor || actor->hidden || !scene) {
        if (done) done();
        return;
    }
    const double p = size();
    const auto art = HeldArt::picture(prop, p * HeldArt::pictureFactor(prop.weight));
    const QPointF at = actor->sprite->position();
    // The item comes from the side of the scene the pet is nearer to. Its sideways distance grows
    // with the scene's height up to 420 points: a height of 900 gives 315.
    const double dir = at.x() < scene->size().width() / 2 ? -1 : 1;
    const double distance = std::min(420.0, 0.35 * scene->size().height());
    const QPointF from(at.x() + dir * distance, scene->size().height() - 0.5 * p);
    const QPointF to(at.x(), at.y() + render::PetArtwork::headTopHeight(actor->pet.kind, p) + 0.04 * p);
    const QPointF control((from.x() + to.x()) / 2, from.y() + 0.4 * p);
    art->setPosition(from);
    art->setZPosition(40);
    parts_.hooks.moments().keepOutOfReplays(art);
    scene->effects().addChild(art);
    // The item lands with its flight, or, should the scene stop drawing meanwhile, soon after: the
    // application holds it only once it has landed.
    auto pending = std::make_shared<std::function<void()>>(std::move(done));
    // Empties the store before calling, so the later of the two landings finds nothing to run.
    const auto land = [pending] {
        if (const auto arrived = std::exchange(*pending, nullptr)) arrived();
    };
    using scene::Action;
    art->run(
        Action::sequence({Action::custom(catchFlight,
                                         [from, control, to](scene::Node& node, double elapsed) {
                                             const double t = std::clamp(elapsed / catchFlight, 0.0, 1.0);
                                             // Squaring the time makes the item gather speed: at
                                             // half the flight it has covered only a quarter of
                                             // the curve's parameter.
                                             node.setPosition(quadratic(from, control, to, t * t));
                                         }),
                          Action::perform([land](scene::Node&) { land(); }), Action::removeFromParent()}));
    // The callback needs its own token to strike it off, but the token is known only once `after`
    // has returned, hence the shared holder.
    const auto late = std::make_shared<StageClock::Token>();
    *late = parts_.clock.after(catchFlight + catchGrace, [this, late, land] {
        pending_.erase(*late);
        land();
    });
    pending_.insert(*late);

    actor->face(actor->position.x() + 100 * dir);
    const auto token = std::make_shared<StageClock::Token>();
    *token = parts_.clock.after(catchHopAt, [this, pet, token] {
        pending_.erase(*token);
        // Looked up again by id, as the actor may have gone in the 0.45 s since the throw. The hop
        // then runs to 0.81 s, just past the landing at 0.8 s.
        PetActor* catcher = parts_.controller.actor(pet);
        if (!catcher) return;
        catcher->jumpStart = parts_.clock.now();
        parts_.hooks.motion().scheduleWorld(true);
    });
    pending_.insert(*token);
}

void PetStations::tickCatchHop(PetActor& actor, core::Date now) const {
    if (!actor.jumpStart) return;
    const double t = now.since(*actor.jumpStart) / catchHop;
    if (t >= 1) {
        actor.jumpStart.reset();
        actor.jumpLift = 0;
        return;
    }
    // A parabola that is zero at both ends and peaks at 0.3 sizes halfway. At size 100 a quarter
    // of the way through gives 0.75 × 4 × 0.25 × 30 = 22.5 points.
    actor.jumpLift = (1 - t) * 4 * t * 0.3 * size();
}

} // namespace kobble::stage
