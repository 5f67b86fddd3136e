// What onlookers of trouble do on the stage: notice it, glance, cheer, help one side (join the
// chaser, block the runner, or wait for a chase), duck, or film it; and how they are let go.
#include "stage/trouble/StageTroubleLive.hpp"

#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

using scene::Action;

// Times here are in seconds. A pet that notices trouble sits for the first span, and its next
// behavior of its own is put off for the longer second one.
constexpr double noticeSit = 3.5;
constexpr double noticeRest = 7;
constexpr double blockSpeed = 230;
// How long a blocker that nobody has run into holds its stance before it gives up.
constexpr double blockerStays = 7;
// How long a helper waits for a chase to start before it settles for cheering.
constexpr double helperWaits = 5;
constexpr double filmPhone = 55;
// With 1.4 to 2.2 seconds between them, six flashes are spread over 7 to 11 seconds.
constexpr int mostFlashes = 6;

std::string filmLine(brain::FilmStyle style) {
    // The style's id becomes the end of the line's key, so renaming an id changes which line is
    // asked for.
    return "bystander.film." + std::string(core::enumId(style));
}

} // namespace

void StageTroubleLive::notice(PetActor& actor, const TroubleScene& scene) {
    // Drops the walk in progress together with its arrival callback, which belongs to a trip the
    // pet no longer finishes.
    actor.arrive = nullptr;
    actor.pursuit.reset();
    actor.speed = 0;
    parts_.hooks.cases().stashPhone(actor.pet.id, true);
    // A scripted pet keeps its mode, so that noticing trouble does not give it a sitting time that
    // runs out.
    if (!std::holds_alternative<mode::Scripted>(actor.mode)) actor.mode = mode::Sitting{now().adding(noticeSit)};
    actor.setPose(core::Pose::sit, now());
    // Without a focus the pet keeps looking where it did.
    if (const auto focus = troubleFocus(scene)) actor.face(focus->x());
    actor.nextBehavior = now().adding(noticeRest);
    parts_.hooks.bubbles().effect(actor.pet.id, brain::StageEffect::exclaim);
    parts_.controller.emote(actor.pet.id, core::Mood::sus, 3);
}

void StageTroubleLive::glance(PetActor& actor, TroubleScene& scene) {
    scene.record({.pet = actor.pet.id, .move = brain::BystanderMove::glance});
    // No hold is taken here, unlike in cheer or duck: the pet just sits for 3 to 5 seconds.
    actor.mode = mode::Sitting{now().adding(parts_.random.uniform(3, 5))};
}

void StageTroubleLive::cheer(PetActor& actor, const std::optional<core::Uuid>& side, const Scene& scene) {
    scene->record({.pet = actor.pet.id, .move = brain::BystanderMove::cheer, .side = side});
    hold(actor, *scene);
    actor.setPose(core::Pose::clap, now());
    parts_.controller.emote(actor.pet.id,
                            side == scene->trouble.culprit ? core::Mood::angry : core::Mood::happy, 8);
    // The empty side must be tested first. In a scene without a runner both values are empty and
    // would compare equal, and the pet would cheer for a runner who is not there.
    if (!side) say(actor.pet.id, "bystander.cheer.any");
    else if (side == scene->runner) say(actor.pet.id, "bystander.cheer.run");
    else say(actor.pet.id, "bystander.cheer.chase");
    // With reduced motion the clapping, the mood and the line remain, and only the jumping is left
    // out.
    if (parts_.controller.reduceMotion) return;
    const double s = size();
    // Each jump comes down by as much as it went up, so the pet does not drift. The random wait
    // keeps several cheering pets out of step. It repeats until the action is removed by its name,
    // as release does.
    actor.sprite->run(Action::repeatForever(Action::sequence(
                          {Action::moveBy(0, 0.14 * s, 0.15), Action::moveBy(0, -0.14 * s, 0.17),
                           Action::wait(parts_.random.uniform(0.15, 0.55))})),
                      "cheer");
}

void StageTroubleLive::help(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene) {
    // Helping falls back in stages: a pet that cannot take a side in a chase cheers, and one whose
    // chase is not under way yet waits for it.
    if (parts_.controller.reduceMotion || !plan.side || !scene->chaser) return cheer(actor, plan.side, scene);
    ChaseRun* chase = chaseOf(*scene);
    PetActor* chaser = parts_.controller.actor(*scene->chaser);
    PetActor* runner = scene->runner ? parts_.controller.actor(*scene->runner) : nullptr;
    // Without a runner there is no surface either, so the check below also vouches for the runner
    // that block is given.
    const auto surface = runner ? parts_.controller.surface(*runner) : std::nullopt;
    if (!chase || !chaser || !surface) return waitForChase(actor, plan, scene);
    // Written only for join and block. The two fallbacks above write their own records, so
    // recording any earlier would count the move twice.
    scene->record({.pet = actor.pet.id, .move = brain::BystanderMove::help, .side = plan.side});
    if (plan.side == scene->chaser) return join(actor, *chase, *scene);
    block(actor, *runner, *chaser, *surface, scene);
}

void StageTroubleLive::join(PetActor& actor, ChaseRun& chase, TroubleScene& scene) {
    // Held without being scripted: the chase moves its followers along from its next leg.
    scene.holds.insert(actor.pet.id);
    parts_.controller.emote(actor.pet.id, core::Mood::angry, 8);
    say(actor.pet.id, "bystander.join");
    // Followers come after the chaser among the pursuers in contacts, so a contact of this pet
    // makes the runner hop and does not lead to a pounce.
    chase.followers.push_back(actor.pet.id);
}

double StageTroubleLive::blockingSpot(const PetActor& runner, const PetActor& chaser, const Surface& on) const {
    const double s = size();
    // On a surface this narrow the two limits of the clamp below would cross, which std::clamp
    // does not allow.
    if (on.maxX - on.minX <= 1.2 * s) return (on.minX + on.maxX) / 2;
    const double r = runner.position.x(), c = chaser.position.x();
    // Points from the chaser to the runner, the way the runner flees. At a size of 100, with the
    // runner at 500 and the chaser at 300, the spot is 850. On a surface from 0 to 900 that passes
    // the limit of 820, so the blocker goes to 400, halfway between the two.
    const double d = r >= c ? 1 : -1;
    const double ahead = r + d * 3.5 * s;
    const bool noRoom = d > 0 ? ahead > on.maxX - 0.8 * s : ahead < on.minX + 0.8 * s;
    return std::clamp(noRoom ? (r + c) / 2 : ahead, on.minX + 0.6 * s, on.maxX - 0.6 * s);
}

void StageTroubleLive::block(PetActor& actor, PetActor& runner, PetActor& chaser, const Surface& on,
                             const Scene& scene) {
    const double spot = blockingSpot(runner, chaser, on);
    hold(actor, *scene);
    parts_.controller.emote(actor.pet.id, core::Mood::angry, 8);
    const core::Uuid pet = actor.pet.id, chaserID = chaser.pet.id;
    // The callback keeps ids, not the references, and looks the pets up on arrival, as they may
    // have left by then. A scene that ended meanwhile needs no blocker.
    parts_.world.go(actor, on, spot, blockSpeed, later_.guarded([this, pet, chaserID, scene] {
        PetActor* blocker = parts_.controller.actor(pet);
        if (!blocker || scene->ended) return;
        blocker->mode = mode::Scripted{};
        if (const PetActor* lead = parts_.controller.actor(chaserID)) blocker->face(lead->position.x());
        blocker->setPose(core::Pose::standoff, now());
        say(pet, "bystander.block");
        // The pet counts as a blocker only once it stands there, so nobody is stopped by one still
        // on its way.
        if (ChaseRun* chase = chaseOf(*scene)) chase->blockers.push_back(pet);
        later(blockerStays, scene, pet, [](StageTroubleLive& self, PetActor& me, const Scene& s) {
            ChaseRun* chase = self.chaseOf(*s);
            // A blocker that was run into has already been taken off the list by the contact code,
            // and is not to be posed again here.
            if (!chase || std::ranges::find(chase->blockers, me.pet.id) == chase->blockers.end()) return;
            std::erase(chase->blockers, me.pet.id);
            me.setPose(core::Pose::clap, self.now());
        });
    }));
}

void StageTroubleLive::waitForChase(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene) {
    scene->record({.pet = actor.pet.id, .move = brain::BystanderMove::help, .side = plan.side});
    hold(actor, *scene);
    actor.setPose(core::Pose::standoff, now());
    // The plan waits here for a chase to start. The timer below is the way out if none does.
    scene->waiting.push_back(plan);
    later(helperWaits, scene, actor.pet.id, [plan](StageTroubleLive& self, PetActor& me, const Scene& s) {
        const auto mine = [&](const brain::BystanderPlan& p) { return p.pet == me.pet.id; };
        // Nothing to do if a chase has started or the plan was taken off the list in the meantime.
        if (s->chase || std::ranges::none_of(s->waiting, mine)) return;
        // Taken off before cheering, so a chase that starts later does not find the plan of a pet
        // that has given up waiting.
        std::erase_if(s->waiting, mine);
        self.cheer(me, plan.side, s);
    });
}

void StageTroubleLive::duck(PetActor& actor, const Scene& scene) {
    scene->record({.pet = actor.pet.id, .move = brain::BystanderMove::duck});
    hold(actor, *scene);
    actor.setPose(core::Pose::sleep, now());
    parts_.controller.emote(actor.pet.id, core::Mood::sad, 6);
    if (!parts_.controller.reduceMotion) actor.sprite->squash(0.16);
    if (parts_.random.chance(0.5)) say(actor.pet.id, "bystander.duck");
    later(parts_.random.uniform(3, 4.5), scene, actor.pet.id,
          [](StageTroubleLive& self, PetActor& me, const Scene& s) {
              // The pet peeks only if the scene still holds it and it is still scripted. One that
              // was let go or took up something else is left alone.
              if (!s->holds.contains(me.pet.id) || !std::holds_alternative<mode::Scripted>(me.mode)) return;
              me.setPose(core::Pose::peek, self.now());
              if (const auto focus = self.troubleFocus(*s)) me.face(focus->x());
              self.say(me.pet.id, "bystander.peek");
          });
}

void StageTroubleLive::film(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene) {
    // The style is settled once, so the record, the phone and the line agree. A plan without one
    // means video.
    const brain::FilmStyle style = plan.film.value_or(brain::FilmStyle::video);
    scene->record({.pet = actor.pet.id, .move = brain::BystanderMove::film, .film = style});
    hold(actor, *scene);
    actor.setPose(core::Pose::sit, now());
    parts_.controller.emote(actor.pet.id, core::Mood::happy, 6);
    parts_.hooks.cases().showPhone(actor, style == brain::FilmStyle::live ? PhoneMode::live : PhoneMode::film,
                                   filmPhone);
    say(actor.pet.id, filmLine(style));
    // Video shows no flashes. Of the others, a photo sparkles and the rest send hearts.
    if (!parts_.controller.reduceMotion && style != brain::FilmStyle::video)
        flashPhone(actor.pet.id, scene, style, 0);
}

void StageTroubleLive::flashPhone(const core::Uuid& pet, const Scene& scene, brain::FilmStyle style, int count) {
    const PetActor* actor = parts_.controller.actor(pet);
    // Checked anew on every round, because the pet may have been let go, hidden or removed since
    // the last one. Counts 0 to 5 show an effect, and 6 ends the chain.
    if (scene->ended || count >= mostFlashes || !scene->holds.contains(pet) || !actor || actor->hidden) return;
    parts_.hooks.bubbles().effect(pet, style == brain::FilmStyle::photo ? brain::StageEffect::sparkle
                                                                        : brain::StageEffect::hearts);
    later(parts_.random.uniform(1.4, 2.2), scene,
          [pet, style, count](StageTroubleLive& self, const Scene& s) {
              self.flashPhone(pet, s, style, count + 1);
          });
}

void StageTroubleLive::release(const core::Uuid& pet, const TroubleScene& scene) {
    PetActor* actor = parts_.controller.actor(pet);
    if (!actor) return;
    // Also stops the jumps of a pet that called out, which run under the same name.
    actor->sprite->removeAction("cheer");
    actor->sprite->removeAction("wag");
    actor->sprite->setRotation(0);
    actor->pursuit.reset();
    // The default date means not stalled.
    actor->stalledUntil = core::Date{};
    // The police caller keeps its phone until its call is reported.
    if (scene.caller != pet) parts_.hooks.cases().stashPhone(pet, true);
    // Pets that joined the chase were held without being scripted, so they keep the mode they are
    // in.
    if (std::holds_alternative<mode::Scripted>(actor->mode)) {
        actor->mode = mode::Sitting{now().adding(parts_.random.uniform(2, 4))};
        actor->setPose(core::Pose::sit, now());
    }
    if (!actor->hidden) parts_.controller.attach(*actor);
    // The random span keeps pets that are let go together from all setting off at once.
    actor->nextBehavior = now().adding(parts_.random.uniform(3, 7));
}

} // namespace kobble::stage
