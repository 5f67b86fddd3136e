// A laughing pet the user clicks is caught: it runs off to the far end of its surface, sits with
// its back to the group and its paws over its face, and after a while walks back beside the
// nearest housemate, who welcomes it.
#include "stage/trouble/giggles/GigglesStage.hpp"

#include "scene/graph/ShapeNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

// The way out is more than three times as fast as the way back.
constexpr double runSpeed = 240;
constexpr double returnSpeed = 70;
// Seconds in hiding, counted from hide() and not from the click, so a longer run also means a
// later return.
constexpr double hidesFor = 6;
// This and the next delay both start in backWith(): the welcome comes at 1.4 seconds and the check
// for the end at 3.2, which leaves the welcome 1.8 seconds.
constexpr double welcomeAfter = 1.4;
constexpr double settlesAfter = 3.2;

} // namespace

// Returns true when the click caught the pet. shame() takes the pet out of `laughing`, so a second
// click on it returns false, as does a click outside the laughing phase.
bool GigglesStage::giggleClicked(const core::Uuid& pet, SurpriseRun& run) {
    GigglesState* state = run.giggles.get();
    PetActor* actor = parts_.controller.actor(pet);
    if (!state || state->phase != GigglesState::Phase::laughing || !state->laughing.contains(pet) || !actor)
        return false;
    shame(*actor, run, *state);
    return true;
}

// Moves the pet from `laughing` to `shamed`, strips its laughing motion, and then either sends it
// running or, where it cannot run, hides it on the spot.
void GigglesStage::shame(PetActor& pet, SurpriseRun& run, GigglesState& state) {
    const core::Uuid id = pet.pet.id;
    state.laughing.erase(id);
    state.shamed[id] = GigglesState::Shame::running;
    // The first caught pet with a role decides the outcome that finish() reports; later catches
    // leave it alone. If "a" is caught before "b", the surprise ends with "caught.a".
    if (!state.caught)
        if (const auto role = state.roles.find(id); role != state.roles.end()) state.caught = role->second;
    // The motions are removed before the rotation is zeroed, so a wobble stopped halfway leaves no
    // tilt.
    pet.sprite->removeAction("giggle");
    pet.sprite->removeAction("lean");
    pet.sprite->setRotation(0);
    parts_.controller.attach(pet);
    pet.speed = 0;
    clearEmote(pet);
    parts_.controller.reports.send(report::Voice{id, audio::VoiceCall::startled});
    parts_.hooks.bubbles().effect(id, brain::StageEffect::exclaim);
    say(id, "giggles.caught", run);

    std::vector<double> crowd;
    for (const core::Uuid& other : state.members)
        if (const PetActor* member = parts_.controller.actor(other); other != id && member && !member->hidden)
            crowd.push_back(member->position.x());
    // With no other member in view the centre stays at the pet's own position, and the comparison
    // below then picks the right end first.
    double centre = pet.position.x();
    if (!crowd.empty()) {
        centre = 0;
        for (const double x : crowd) centre += x / static_cast<double>(crowd.size());
    }
    const auto surface = parts_.controller.surface(pet);
    // Without motion or a surface there is no run: the pet hides where it sits. comeBack() makes
    // the same test and skips the walk back.
    if (parts_.controller.reduceMotion || !surface) {
        pet.mode = mode::Scripted{};
        pet.setPose(core::Pose::sit, now());
        parts_.controller.emote(id, core::Mood::sad, 7);
        return hide(id, run, centre);
    }
    const double s = size(), x = pet.position.x();
    double target = (surface->minX + surface->maxX) / 2;
    // At size 100 on a surface from 0 to 1000, a pet at 900 with the group at 500 first picks 920;
    // that is closer than 150, so it runs to 80 instead. The width test also keeps the clamp's
    // lower bound below its upper one; a narrower surface uses its middle.
    if (surface->maxX - surface->minX > 0.8 * s) {
        const double right = surface->maxX - 0.8 * s, left = surface->minX + 0.8 * s;
        target = centre <= x ? right : left;
        if (std::abs(target - x) < 1.5 * s) target = target == right ? left : right;
        target = std::clamp(target, surface->minX + 0.4 * s, surface->maxX - 0.4 * s);
    }
    // A longer run gets a longer sad mood: 840 units make it 14.2 instead of 10.
    parts_.controller.emote(id, core::Mood::sad, 10 + std::abs(target - x) / 200);
    pet.mode = mode::Idle{};
    SurpriseRun* held = &run;
    // The run may have ended by the time the pet arrives, so current() compares it with the
    // playing one before hide() is called.
    parts_.world.walk(pet, target, runSpeed, later_.guarded([this, id, held, centre] {
        if (current(*held) && held->giggles) hide(id, *held, centre);
    }));
    // Set after walk(), so the running pose stands whatever pose the walk begins with.
    pet.setPose(core::Pose::run, now());
    pet.runAge = 0;
    pet.sprite->showFrame(5);
    parts_.world.kickDust(pet, true);
}

// Reached at the end of the run or straight from shame(). The actor is looked up again because the
// pet may have left on the way.
void GigglesStage::hide(const core::Uuid& id, SurpriseRun& run, double awayFrom) {
    PetActor* pet = parts_.controller.actor(id);
    if (!pet || !run.giggles) return;
    run.giggles->shamed[id] = GigglesState::Shame::hiding;
    pet->mode = mode::Scripted{};
    pet->speed = 0;
    pet->setPose(core::Pose::sit, now());
    const double x = pet->position.x();
    pet->face(x >= awayFrom ? x + 100 : x - 100); // its back to the group
    addCover(*pet);
    // comeBack() uses the actor and the giggles state without testing them, so both are checked
    // here.
    later(hidesFor, run, [id](GigglesStage& self, SurpriseRun& r) {
        if (r.giggles && self.parts_.controller.actor(id)) self.comeBack(id, r);
    });
}

// The cover is found by name, and an old one is removed first, so a pet wears at most one.
void GigglesStage::addCover(PetActor& pet) const {
    if (const auto old = pet.sprite->childNamed("giggleCover")) old->removeFromParent();
    const double s = size();
    auto cover = std::make_shared<scene::Node>();
    cover->setName("giggleCover");
    cover->setZPosition(6);
    const scene::ShapeNode::Style style{.fill = QColor(QString::fromStdString(pet.sprite->look().fur)),
                                        .stroke = QColor("#241F2B"),
                                        .lineWidth = 2};
    // At size 100 the two paws span -20 to 0 and 0 to 20, so they meet in the middle of the face.
    for (const double dx : {-0.1, 0.1})
        cover->addChild(scene::ShapeNode::ellipse(QRectF(dx * s - 0.1 * s, 0.52 * s - 0.07 * s, 0.2 * s, 0.14 * s), style));
    pet.sprite->addChild(cover);
}

void GigglesStage::comeBack(const core::Uuid& id, SurpriseRun& run) {
    PetActor* pet = parts_.controller.actor(id);
    GigglesState& state = *run.giggles;
    state.shamed[id] = GigglesState::Shame::returning;
    if (const auto cover = pet->sprite->childNamed("giggleCover")) cover->removeFromParent();
    clearEmote(*pet);
    std::optional<core::Uuid> nearest;
    double best = 0;
    // Caught housemates count as well. The strict comparison gives a tie to the earlier member.
    for (const core::Uuid& other : state.members) {
        const PetActor* member = parts_.controller.actor(other);
        if (other == id || !member || member->hidden) continue;
        const double d = std::abs(member->position.x() - pet->position.x());
        if (!nearest || d < best) nearest = other, best = d;
    }
    const auto surface = parts_.controller.surface(*pet);
    // backWith() also takes an empty `nearest`: the pet is then marked as back without a welcome,
    // so the surprise can still end.
    if (parts_.controller.reduceMotion || !nearest || !surface) return backWith(id, nearest, run);
    const double s = size(), nx = parts_.controller.actor(*nearest)->position.x();
    // The pet stops on the side it comes from: at size 100, with the housemate at 300 and itself
    // at 920, it walks to 380, kept 40 inside the surface's ends.
    const double target = surface->clamp(nx <= pet->position.x() ? nx + 0.8 * s : nx - 0.8 * s, 0.4 * s);
    SurpriseRun* held = &run;
    parts_.world.walk(*pet, target, returnSpeed, later_.guarded([this, id, nearest, held] {
        if (current(*held) && held->giggles) backWith(id, nearest, *held);
    }));
}

// Marks the pet as back, which maybeFinish() requires of each caught pet before it ends the
// surprise.
void GigglesStage::backWith(const core::Uuid& id, const std::optional<core::Uuid>& nearest, SurpriseRun& run) {
    PetActor* pet = parts_.controller.actor(id);
    if (!pet || !run.giggles) return;
    pet->mode = mode::Scripted{};
    pet->speed = 0;
    pet->setPose(core::Pose::sit, now());
    run.giggles->shamed[id] = GigglesState::Shame::back;
    say(id, "giggles.back", run);
    if (PetActor* friendly = nearest ? parts_.controller.actor(*nearest) : nullptr) {
        friendly->face(pet->position.x());
        pet->face(friendly->position.x());
        later(welcomeAfter, run, [friendID = *nearest](GigglesStage& self, SurpriseRun& r) {
            if (!self.parts_.controller.actor(friendID)) return;
            self.say(friendID, "giggles.welcome", r);
            self.parts_.hooks.bubbles().effect(friendID, brain::StageEffect::heart);
        });
    }
    // This check does nothing while the others are still recovering; the one booked by endFit()
    // then ends the surprise.
    later(settlesAfter, run, [](GigglesStage& self, SurpriseRun& r) { self.maybeFinish(r); });
}

} // namespace kobble::stage
