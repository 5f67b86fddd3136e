/*
 * Plays the parts of a surprise's script in which pets walk. Two actions are registered as players
 * in steps_, and the other methods are handed the pets and the run directly. Nearly all follow one
 * path: find a surface, work out a spot in pet sizes, send the pet there, then pose it in a
 * callback on arrival. Callbacks receive the arriving pet and look up other pets again by id,
 * since those may have left during the walk. A missing pet or surface usually ends the method
 * early without an error.
 */
#include "stage/surprises/SurpriseStage.hpp"

#include "brain/mind/StageEffect.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageWorld.hpp"

#include <cmath>

namespace kobble::stage {

using Action = content::SurpriseStep::Action;
using Step = content::SurpriseStep;

namespace {

// The inset that clamped spots keep from a surface's ends, in pet sizes.
constexpr double spotInset = 0.4;

} // namespace

void SurpriseStage::addWalkSteps() {
    // The actor goes to the target's surface and stops 0.75 sizes short, on the side it comes
    // from. With a size of 100 and the target at 500, an actor at 200 stops at 425 and one at 800
    // stops at 575.
    steps_.set(Action::approach, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        PetActor* target = castActor(run, step.target);
        const auto surface = target ? stage_.surface(*target) : std::nullopt;
        if (!actor || !surface) return;
        const double gap = 0.75 * size();
        const double x = actor->position.x() < target->position.x() ? target->position.x() - gap
                                                                      : target->position.x() + gap;
        world_.go(*actor, *surface, x, std::nullopt,
                  arrival(run, actor->pet.id, [this, other = target->pet.id](PetActor& arrived) {
                      // Both turn by their positions at arrival, as the target may have moved
                      // since the walk began.
                      if (PetActor* met = stage_.actor(other)) {
                          arrived.face(met->position.x());
                          met->face(arrived.position.x());
                      }
                      arrived.mode = mode::Scripted{};
                  }));
    });
    steps_.set(Action::sitOnWindow, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        // A missing actor leaves the spot empty too, so the one check below covers both cases.
        const auto spot = actor ? world_.frontCornerSurface() : std::nullopt;
        if (!spot) return;
        world_.go(*actor, spot->surface, spot->x, std::nullopt, arrival(run, actor->pet.id, [this](PetActor& sitter) {
                      sitter.mode = mode::Scripted{};
                      sitter.setPose(core::Pose::sit, clock_.now());
                  }));
    });
}

void SurpriseStage::gather(SurpriseRun& run) {
    std::vector<PetActor*> visible;
    for (const auto& [id, actor] : stage_.actors())
        if (!actor->hidden) visible.push_back(actor.get());
    // The pet in role "a" leads if there is one, otherwise the first visible pet. With neither,
    // the surface stays empty and nothing happens, so the leader can be used freely after that
    // check.
    PetActor* leader = roleActor(run, "a");
    if (!leader && !visible.empty()) leader = visible.front();
    const auto surface = leader ? stage_.surface(*leader) : std::nullopt;
    if (!surface) return;
    const double middle = leader->position.x();
    // Whole-number division: five pets give 2 and slots from -2 to 2, while four also give 2 and
    // slots from -2 to 1. At a size of 100 those four lie at -110, -55, 0 and 55 from the leader's
    // first position.
    const auto n = static_cast<double>(visible.size() / 2);
    for (std::size_t i = 0; i < visible.size(); ++i) {
        PetActor& actor = *visible[i];
        actor.mode = mode::Scripted{};
        // The leader gets the slot of its place in the list like everyone else, so it may have to
        // walk as well.
        world_.go(actor, *surface, middle + (static_cast<double>(i) - n) * 0.55 * size(), std::nullopt,
                  withPet(actor.pet.id, [this](PetActor& arrived) {
                      arrived.mode = mode::Scripted{};
                      arrived.setPose(core::Pose::sleep, clock_.now());
                  }));
    }
    // The arrivals above are not handed the run, so it gets a fixed wait instead.
    waitFor(run, 3);
}

void SurpriseStage::zoom(PetActor& actor, SurpriseRun& run) {
    const auto surface = stage_.surface(actor);
    // This step is nothing but running, so with reduced motion the pet is left as it was.
    if (!surface || stage_.reduceMotion) return;
    actor.mode = mode::Scripted{};
    // Each end is up to 300 points away, less near an end of the surface. At a size of 100, a pet
    // at 100 on a surface starting at 0 runs left to 40, not to -200.
    const double left = surface->clamp(actor.position.x() - 300, spotInset * size());
    const double right = surface->clamp(actor.position.x() + 300, spotInset * size());
    // Made now, while the run is at hand, but passed only to the second leg: the run hears of an
    // arrival after both legs, not at the turn.
    auto back = arrival(run, actor.pet.id, [](PetActor& arrived) { arrived.mode = mode::Scripted{}; });
    world_.walk(actor, left, 260, withPet(actor.pet.id, [this, right, back](PetActor& there) {
                    world_.walk(there, right, 260, back);
                }));
}

void SurpriseStage::retreat(PetActor& actor, const Step& step, SurpriseRun& run) {
    PetActor* other = castActor(run, step.target);
    endStandoff(run);
    // The other pet sits down even when the actor has no surface to retreat along.
    if (other) other->setPose(core::Pose::sit, clock_.now());
    const auto surface = stage_.surface(actor);
    if (!surface) return;
    // Away from the other pet, or either way by chance without one. With a size of 100, an actor
    // at 400 and the other at 500, the actor ends at 140.
    double direction = 0;
    if (other)
        direction = other->position.x() > actor.position.x() ? -1 : 1;
    else
        direction = parts_.stage.random.chance(0.5) ? -1 : 1;
    const double x = surface->clamp(actor.position.x() + direction * 2.6 * size(), spotInset * size());
    world_.walk(actor, x, 90, arrival(run, actor.pet.id, [this](PetActor& arrived) {
                    arrived.mode = mode::Scripted{};
                    arrived.setPose(core::Pose::sit, clock_.now());
                }));
}

void SurpriseStage::overhear(PetActor& actor, PetActor& target, SurpriseRun& run) {
    const auto surface = stage_.surface(target);
    if (!surface) return;
    const double gap = 1.6 * size();
    // The listener keeps to its own side and stays 1.6 sizes off: at a size of 100 and a target at
    // 500, it stops at 340 or 660.
    const double x = actor.position.x() < target.position.x() ? target.position.x() - gap : target.position.x() + gap;
    world_.go(actor, *surface, x, std::nullopt,
              arrival(run, actor.pet.id, [this, other = target.pet.id](PetActor& listener) {
                  listener.mode = mode::Scripted{};
                  // If the target has gone, the listener keeps its direction but still shows the
                  // effect.
                  if (const PetActor* heard = stage_.actor(other)) listener.face(heard->position.x());
                  hooks_.bubbles().effect(listener.pet.id, brain::StageEffect::exclaim);
              }));
}

void SurpriseStage::huddle(PetActor& actor, const Step& step, SurpriseRun& run) {
    const auto surface = stage_.surface(actor);
    if (!surface) return;
    std::vector<PetActor*> members;
    // A step without a group counts as an empty one, so the actor claps alone. Roles without a pet
    // are skipped, and so is the actor, which stays put as the centre.
    for (const std::string& role : step.group.value_or(std::vector<std::string>{}))
        if (PetActor* member = roleActor(run, role); member && member != &actor) members.push_back(member);
    actor.mode = mode::Scripted{};
    for (std::size_t j = 0; j < members.size(); ++j) {
        // Members go right and left in turn, each pair half a size further out. At a size of 100
        // the first four stand at 55, -55, 105 and -105 from the actor.
        const double side = j % 2 == 1 ? -1 : 1;
        const double out = (std::floor(static_cast<double>(j) / 2) * 0.5 + 0.55) * size() * side;
        world_.go(*members[j], *surface, surface->clamp(actor.position.x() + out, spotInset * size()), std::nullopt,
                  withPet(members[j]->pet.id, [this, centre = actor.pet.id](PetActor& member) {
                      member.mode = mode::Scripted{};
                      if (const PetActor* middle = stage_.actor(centre)) member.face(middle->position.x());
                      member.setPose(core::Pose::clap, clock_.now());
                  }));
    }
    actor.setPose(core::Pose::clap, clock_.now());
    waitFor(run, 2.4);
}

void SurpriseStage::sulk(PetActor& actor, const Step& step, SurpriseRun& run) {
    actor.mode = mode::Scripted{};
    // Facing the other pet's mirror image turns the back on it: an actor at 400 with the other at
    // 500 looks toward 300.
    if (const PetActor* other = castActor(run, step.target))
        actor.face(actor.position.x() - (other->position.x() - actor.position.x()));
    actor.setPose(core::Pose::sit, clock_.now());
    // A short surprise still gets a sad mood of 5, and a longer one keeps it for its whole
    // duration.
    stage_.emote(actor.pet.id, core::Mood::sad, std::max(run.definition.duration, 5.0));
    hooks_.bubbles().effect(actor.pet.id, brain::StageEffect::tear);
    waitFor(run, 1);
}

} // namespace kobble::stage
