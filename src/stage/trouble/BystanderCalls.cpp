// Onlookers who reach beyond the scene: one calls out to the user, walking toward the pointer but
// never into the fight, and one may phone the police.
#include "stage/trouble/StageTroubleLive.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using scene::Action;

constexpr double callOutSpeed = 240;
constexpr double pointerForgotten = 3600; // seconds without a move: the user is not there to look
constexpr double callPhone = 16;

} // namespace

void StageTroubleLive::callOut(PetActor& actor, const Scene& scene) {
    // One call-out per scene: a later pet only glances, and glance writes its record. The flag is
    // set before the walk, so a second pet cannot start while the first is under way.
    if (scene->calledOut) return glance(actor, *scene);
    scene->calledOut = true;
    scene->record({.pet = actor.pet.id, .move = brain::BystanderMove::callOut});
    hold(actor, *scene);
    actor.setPose(core::Pose::stretch, now());
    parts_.controller.emote(actor.pet.id, core::Mood::angry, 8);
    const auto spot = callOutSpot(actor, *scene);
    const auto surface = parts_.controller.surface(actor);
    const core::Uuid pet = actor.pet.id;
    // With no spot, no surface or less than 0.6 sizes to go, the pet calls from where it stands
    // after a short moment.
    if (!spot || !surface || std::abs(*spot - actor.position.x()) < 0.6 * size()) {
        later(0.3, scene, [pet](StageTroubleLive& self, const Scene&) { self.call(pet); });
        return;
    }
    parts_.world.walk(actor, *spot, callOutSpeed, later_.guarded([this, pet, scene] {
        PetActor* me = parts_.controller.actor(pet);
        // The pet or the scene may be gone by the time the walk ends.
        if (!me || scene->ended) return;
        me->mode = mode::Scripted{};
        me->setPose(core::Pose::stretch, now());
        later(0.1, scene, [pet](StageTroubleLive& self, const Scene&) { self.call(pet); });
    }));
}

// Toward the pointer, at most 6 pet sizes, stopping short of the pets it is about; none when the
// pet calls out where it stands.
std::optional<double> StageTroubleLive::callOutSpot(PetActor& actor, const TroubleScene& scene) const {
    const double s = size();
    const auto surface = parts_.controller.surface(actor);
    if (parts_.controller.reduceMotion || !surface ||
        now().since(parts_.hooks.pointer().lastMouseMove()) >= pointerForgotten)
        return std::nullopt;
    const QPointF pointer = parts_.controller.pointer();
    // The pointer must be on the pet's own display. Elsewhere its x says nothing useful about
    // where to walk.
    const auto display = std::ranges::find(parts_.controller.displays(), actor.display, &DisplayInfo::id);
    if (display == parts_.controller.displays().end() || !display->frame.contains(pointer))
        return std::nullopt;

    std::vector<double> xs;
    // Cast pets on other displays are not in the way, so their positions are left out.
    for (const core::Uuid& id : scene.cast)
        if (const PetActor* pet = parts_.controller.actor(id); pet && pet->display == actor.display)
            xs.push_back(pet->position.x());
    // At a size of 100, a pet at 1000 with the pointer at 2000 first aims for 1600, its limit of 6
    // sizes. If the cast stands at 1500 and 1700, it stops at 1340, which is 1.6 sizes before the
    // nearer one.
    const double p = pointer.x(), a = actor.position.x();
    const double m = std::min(6 * s, std::abs(p - a));
    const double t = p >= a ? a + m : a - m;
    double e = t;
    // The smallest and largest of an empty list are undefined, and with nobody in the way the
    // first aim stands.
    if (!xs.empty()) {
        const auto [lo, hi] = std::ranges::minmax(xs);
        // A pet that starts beside or past the cast stays where it is if its aim lies in the
        // stretch around them. Otherwise it goes all the way.
        const bool intoFight = lo - 1.6 * s < t && t < hi + 1.6 * s;
        if (p >= a) e = a < lo - s ? std::min(lo - 1.6 * s, t) : intoFight ? a : t;
        else e = a > hi + s ? std::max(t, hi + 1.6 * s) : intoFight ? a : t;
    }
    return surface->clamp(e, s / 2);
}

void StageTroubleLive::call(const core::Uuid& pet) {
    parts_.controller.reports.send(report::CallOut{pet, brain::LineRequest{.key = "bystander.callout"}});
    // The line and the effect need only the id. The actor is looked up afterwards, for the jumps
    // alone.
    parts_.hooks.bubbles().effect(pet, brain::StageEffect::exclaim);
    PetActor* actor = parts_.controller.actor(pet);
    if (!actor || parts_.controller.reduceMotion) return;
    const double s = size();
    // Four jumps that end at the height they began. They share the name of the cheering action, so
    // release and dial stop them too.
    actor->sprite->run(
        Action::repeat(Action::sequence({Action::moveBy(0, 0.34 * s, 0.17), Action::moveBy(0, -0.34 * s, 0.2)}), 4),
        "cheer");
}

void StageTroubleLive::dial(PetActor& actor, TroubleScene& scene) {
    const core::Uuid pet = actor.pet.id;
    // Release compares against this to leave the caller its phone.
    scene.caller = pet;
    // Otherwise a pet that was cheering would go on jumping while it is on the phone.
    actor.sprite->removeAction("cheer");
    hold(actor, scene);
    if (const auto focus = troubleFocus(scene)) actor.face(focus->x());
    actor.setPose(core::Pose::sit, now());
    leaveBlockers(pet, scene);
    parts_.hooks.cases().showPhone(actor, PhoneMode::call, callPhone);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::ring});
    parts_.controller.emote(pet, core::Mood::angry, 8);
    say(pet, "bystander.dial");
    parts_.announce(content::L("{name} is calling the police.", {{"name", actor.pet.name}}), announcePriority);
    // Leaves an existing plan as it is. A caller without one gets a bare plan that holds just its
    // id.
    scene.reactors.try_emplace(pet, brain::BystanderPlan{.pet = pet});
    event("trouble:" + actor.pet.name + " is calling the police");
}

} // namespace kobble::stage
