// A peacemaker steps into the trouble: it stands in the chaser's way, speaks up, and either the
// pair listen (the chase ends quietly and the cheering dies down) or they do not.
#include "stage/trouble/StageTroubleLive.hpp"

#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageWorld.hpp"

namespace kobble::stage {
namespace {

using scene::Action;

// Takes one peacemaker from its first pose to the pair's answer. stepIn holds the pet, and
// tryPeace waits for a running chase, walks the pet into its way and enters it in the scene's
// peace and the chase's blockers. speakPeace removes it from peace, says the line and, 1.4 s
// later, plays the outcome, which reaches calmDown only if the pair listen. An entry in peace
// therefore means a pet that stands in the way and has not spoken yet.
constexpr int chaseTries = 12; // half a second apart: up to 6 s for a chase to come
constexpr double retry = 0.5;
constexpr double stillSpeaks = 1.2; // with reduced motion, where it stands
constexpr double peaceSpeed = 230;
constexpr double unheardAfter = 8;
constexpr double answerAfter = 1.4;

} // namespace

void StageTroubleLive::stepIn(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene) {
    // Recorded once here at the start and again in speakPeace, where the outcome is known.
    scene->record({.pet = actor.pet.id, .move = brain::BystanderMove::stepIn});
    hold(actor, *scene);
    actor.setPose(core::Pose::standoff, now());
    parts_.controller.emote(actor.pet.id, core::Mood::neutral, 8);
    tryPeace(actor.pet.id, plan, scene, chaseTries);
}

// Counts tries down from 12 to 0 with half a second between them, so the last look for a chase
// comes after 6 s. After that the pet speaks from where it stands, and nobody listens.
void StageTroubleLive::tryPeace(const core::Uuid& pet, const brain::BystanderPlan& plan, const Scene& scene,
                                int tries) {
    PetActor* actor = parts_.controller.actor(pet);
    if (scene->ended || !actor) return;
    // No walk and no chase are needed here; passing true for reached leaves the outcome to
    // plan.calms.
    if (parts_.controller.reduceMotion) {
        later(stillSpeaks, scene, pet, [plan](StageTroubleLive& self, PetActor& me, const Scene& s) {
            self.speakPeace(me, plan, s, true);
        });
        return;
    }
    ChaseRun* chase = chaseOf(*scene);
    PetActor* chaser = scene->chaser ? parts_.controller.actor(*scene->chaser) : nullptr;
    PetActor* runner = scene->runner ? parts_.controller.actor(*scene->runner) : nullptr;
    // A surface exists only if the runner does, so the test below covers the runner as well.
    const auto surface = runner ? parts_.controller.surface(*runner) : std::nullopt;
    if (chase && chaser && surface) {
        // Only ids go into the arrival callback, as either pet may have left by the time the walk
        // ends.
        const core::Uuid chaserID = chaser->pet.id;
        parts_.world.go(*actor, *surface, blockingSpot(*runner, *chaser, *surface), peaceSpeed,
                        later_.guarded([this, pet, chaserID, plan, scene] {
                            PetActor* me = parts_.controller.actor(pet);
                            if (!me || scene->ended) return;
                            // Back to Scripted, the mode poll requires before it turns a pet
                            // towards the trouble.
                            me->mode = mode::Scripted{};
                            if (const PetActor* lead = parts_.controller.actor(chaserID))
                                me->face(lead->position.x());
                            me->setPose(core::Pose::standoff, now());
                            parts_.hooks.bubbles().effect(pet, brain::StageEffect::exclaim);
                            scene->peace[pet] = plan;
                            if (ChaseRun* run = chaseOf(*scene)) run->blockers.push_back(pet);
                            later(unheardAfter, scene, pet,
                                  [plan](StageTroubleLive& self, PetActor& peacemaker, const Scene& s) {
                                      // If the entry is gone, the peacemaker has spoken in the
                                      // meantime and must not speak twice. Otherwise 8 s passed
                                      // without contact, and it gives up its place and speaks
                                      // unheard.
                                      if (!s->peace.contains(peacemaker.pet.id)) return;
                                      self.leaveBlockers(peacemaker.pet.id, *s);
                                      self.speakPeace(peacemaker, plan, s, false);
                                  });
                        }));
        return;
    }
    if (tries < 1) return speakPeace(*actor, plan, scene, false);
    later(retry, scene, [pet, plan, tries](StageTroubleLive& self, const Scene& s) {
        self.tryPeace(pet, plan, s, tries - 1);
    });
}

// The pair calm down only if the pet reached them and its plan says so; either one missing leads
// to the sad ending.
void StageTroubleLive::speakPeace(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene,
                                  bool reached) {
    if (scene->ended) return;
    const core::Uuid pet = actor.pet.id;
    // Read before the erase: the plan may be the scene's own entry.
    const bool calmed = reached && plan.calms;
    scene->peace.erase(pet);
    if (const auto focus = troubleFocus(*scene)) actor.face(focus->x());
    actor.setPose(core::Pose::standoff, now());
    parts_.hooks.bubbles().effect(pet, brain::StageEffect::exclaim);
    // Swings to both sides and back to 0 in 0.68 s, well before the answer. The "wag" key is what
    // poll looks for so as not to turn the pet meanwhile.
    if (!parts_.controller.reduceMotion)
        actor.sprite->run(Action::sequence({Action::rotateTo(0.14, 0.12), Action::rotateTo(-0.14, 0.22),
                                            Action::rotateTo(0.14, 0.22), Action::rotateTo(0, 0.12)}),
                          "wag");
    say(pet, "bystander.stepin");
    scene->record({.pet = pet, .move = brain::BystanderMove::stepIn, .calmed = calmed});
    later(answerAfter, scene, pet, [calmed](StageTroubleLive& self, PetActor& me, const Scene& s) {
        // The pet stops blocking whichever way the pair answer.
        self.leaveBlockers(me.pet.id, *s);
        if (calmed) {
            self.parts_.controller.emote(me.pet.id, core::Mood::happy, 6);
            self.say(me.pet.id, "bystander.calmed");
            self.calmDown(*s);
        } else {
            self.parts_.controller.emote(me.pet.id, core::Mood::sad, 5);
            self.say(me.pet.id, "bystander.nolisten");
            me.setPose(core::Pose::sit, self.now());
        }
    });
}

// Does not end the scene itself. Without a running chase, as can happen with reduced motion, only
// the onlookers' moods change.
void StageTroubleLive::calmDown(TroubleScene& scene) {
    if (ChaseRun* chase = chaseOf(scene)) {
        // The chase's next leg sees it and ends the chase quietly.
        chase->calmed = true;
        if (scene.chaser)
            if (PetActor* chaser = parts_.controller.actor(*scene.chaser)) chaser->pursuit.reset();
        // Followers lose their pursuit but stay in the list, which is only read here.
        for (const core::Uuid& id : chase->followers)
            if (PetActor* follower = parts_.controller.actor(id)) follower->pursuit.reset();
    }
    // Only those who cheered or helped settle down; other onlookers keep the mood they have.
    for (const auto& [id, plan] : scene.reactors)
        if ((plan.move == brain::BystanderMove::cheer || plan.move == brain::BystanderMove::help) &&
            parts_.controller.actor(id))
            parts_.controller.emote(id, core::Mood::neutral, 4);
}

} // namespace kobble::stage
