// The parts the brain gave the pets in a scare, as they play them on the stage: shields stand
// between the victim and the visitor, comforters and ralliers stay by, filmers film, freezers
// freeze, glancers look and go on, callers keep still by the phone.
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/opps/ScareBystanders.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/world/StageWorld.hpp"

namespace kobble::stage {
namespace {

using brain::OppRole;

constexpr double heldSeconds = 170;
constexpr double filmSeconds = 75;
// filmFlash counts from 0, so flashes 0 to 5 are shown and the step that arrives with 6 ends the
// chain.
constexpr int mostFlashes = 6;

} // namespace

ScareBystanders::ScareBystanders(const StageParts& parts, OppVisitors& visitors, OppStaging& staging, StageScare& scare)
    : parts_(parts), visitors_(visitors), staging_(staging), scare_(scare) {}

double ScareBystanders::size() const {
    return parts_.controller.pointSize();
}
core::Date ScareBystanders::now() const {
    return parts_.clock.now();
}

// Being held outranks every later test, even hidden. Without that early answer, a pet already
// playing its part would be judged as if it were a free one.
bool ScareBystanders::canReactToOpp(const PetActor& pet, const OppScare& scare) const {
    if (scare.holds.contains(pet.pet.id)) return true;
    if (pet.hidden || pet.isOutsider || pet.display != scare.display || pet.pet.id == scare.victim) return false;
    if (pet.carried || pet.chaseToken || pet.pursuit) return false;
    return canJoinProject(pet, now());
}

// Drops the pending arrival callback and the pursuit, so that the end of an earlier walk can't
// take over the pet. A scripted mode is kept, so noticing the visitor again doesn't release a held
// pet.
void ScareBystanders::noticeOpp(PetActor& pet, OppScare&) {
    const core::Date at = now();
    pet.arrive = nullptr;
    pet.pursuit.reset();
    pet.speed = 0;
    parts_.hooks.cases().stashPhone(pet.pet.id, true);
    if (!std::holds_alternative<mode::Scripted>(pet.mode)) pet.mode = mode::Sitting{at.adding(3.5)};
    pet.setPose(core::Pose::sit, at);
    if (visitors_.run) pet.face(visitors_.run->body.x);
    // This sets nextBehavior only 8 seconds ahead, while holdForOpp sets it 170 ahead. Callers
    // therefore notice first and hold second; the other way round would shorten the hold.
    pet.nextBehavior = at.adding(8);
    parts_.hooks.bubbles().effect(pet.pet.id, brain::StageEffect::exclaim);
    parts_.controller.emote(pet.pet.id, core::Mood::sus, 3);
}

// Entering holds is what lets the pet pass canReactToOpp from now on and what keeps filmFlash
// going. Calling it again only renews the time.
void ScareBystanders::holdForOpp(PetActor& pet, OppScare& scare) {
    pet.mode = mode::Scripted{};
    pet.arrive = nullptr;
    scare.holds.insert(pet.pet.id);
    pet.nextBehavior = now().adding(heldSeconds);
}

// Higher slots stand further out, so several shields form a row on the visitor's side. With size
// 100, the victim at 500 and the visitor at 900, slot 0 stands at 625 and slot 1 at 720. The
// result stays half a size inside the edges. Gives nothing when the victim or its ground is gone.
std::optional<std::pair<Surface, double>> ScareBystanders::shieldSpot(int slot, const OppScare& scare,
                                                                 const OppRun& run) {
    PetActor* victim = parts_.controller.actor(scare.victim);
    if (!victim) return std::nullopt;
    const std::optional<Surface> ground = parts_.controller.surface(*victim);
    if (!ground) return std::nullopt;
    const double w = size();
    const double v = victim->position.x();
    // On a surface no wider than a pet the half-size margins would meet or cross, so the middle
    // serves every slot.
    if (ground->width() <= w) return std::pair{*ground, (ground->minX + ground->maxX) / 2};
    const double reach = (1.25 + 0.95 * slot) * w;
    const double x = v <= run.body.x ? v + reach : v - reach;
    return std::pair{*ground, std::min(std::max(x, ground->minX + w / 2), ground->maxX - w / 2)};
}

void ScareBystanders::standShield(const core::Uuid& id, OppScare& scare) {
    PetActor* pet = parts_.controller.actor(id);
    if (scare.ended || !pet) return;
    pet->mode = mode::Scripted{};
    if (visitors_.run) pet->face(visitors_.run->position.x());
    pet->setPose(core::Pose::standoff, now());
    // A shield that takes its stand again only renews its mode, direction and pose. Going on would
    // list it twice, and chaseOffTheOpp could then count it as two chasers.
    if (std::ranges::find(scare.shields, id) != scare.shields.end()) return;
    scare.shields.push_back(id);
    scare.rescuers.insert(id);
    scare.arrived.insert(id);
    staging_.say(id, "opp.shield");
    parts_.controller.reports.send(report::Warning{id});
}

// The pet joins scare.shields only when it arrives, so the fleeing victim doesn't seek cover
// behind a shield that is still on its way. With reduced motion or no spot it becomes a shield
// where it is.
void ScareBystanders::takeShieldSpot(PetActor& pet, int slot, OppScare& scare, OppRun& run) {
    const core::Uuid id = pet.pet.id;
    const auto spot = parts_.controller.reduceMotion ? std::nullopt : shieldSpot(slot, scare, run);
    if (!spot) {
        standShield(id, scare);
        return;
    }
    parts_.world.go(pet, spot->first, spot->second, 240,
                    staging_.later().guarded([this, id, held = run.scare] { standShield(id, *held); }));
}

void ScareBystanders::perform(const brain::OppRolePlan& plan, int slot, PetActor& pet, OppScare& scare,
                         OppRun& run) {
    // Must come before the role: it puts any phone away, which would undo the caller's or
    // filmer's, and it sets the pose and pause that the roles replace.
    noticeOpp(pet, scare);
    const core::Uuid id = pet.pet.id;
    const core::Date at = now();
    scare.performed[id] = plan.role;
    switch (plan.role) {
    case OppRole::shield: {
        holdForOpp(pet, scare);
        parts_.controller.emote(id, core::Mood::angry, 12);
        takeShieldSpot(pet, slot, scare, run);
        return;
    }
    case OppRole::comforter:
        holdForOpp(pet, scare);
        pet.setPose(core::Pose::sit, at);
        parts_.controller.emote(id, core::Mood::sad, 10);
        staging_.say(id, "opp.worried");
        return;
    case OppRole::rallier:
        holdForOpp(pet, scare);
        pet.setPose(core::Pose::standoff, at);
        parts_.controller.emote(id, core::Mood::angry, 12);
        staging_.say(id, "opp.rally");
        return;
    case OppRole::caller:
        holdForOpp(pet, scare);
        // With two or more victims the call isn't placed here; dialPending records that it is
        // still owed. Otherwise the caller dials after 1.3 seconds, if it is still there.
        if (scare.victims.size() >= 2) {
            scare.dialPending = true;
            return;
        }
        staging_.inScare(run.scare, 1.3, [this, id](OppScare& s) {
            if (PetActor* caller = parts_.controller.actor(id)) scareDial(*caller, s);
        });
        return;
    case OppRole::filmer:
        scareFilm(pet, plan.film.value_or(brain::FilmStyle::video), run.scare);
        return;
    case OppRole::freezer:
        holdForOpp(pet, scare);
        pet.setPose(core::Pose::sleep, at);
        parts_.controller.emote(id, core::Mood::sad, 10);
        if (!parts_.controller.reduceMotion) pet.sprite->squash(0.16);
        staging_.say(id, "opp.freeze");
        // The frozen pet peeks out after 3.75 seconds for a draw of 0.5, but only while it is
        // still held and scripted, so a pet released or moved on in the meantime keeps its new
        // pose.
        staging_.inScare(run.scare, 3 + 1.5 * staging_.uniform(), [this, id](OppScare& s) {
            PetActor* still = parts_.controller.actor(id);
            if (still && s.holds.contains(id) && std::holds_alternative<mode::Scripted>(still->mode))
                still->setPose(core::Pose::peek, now());
        });
        return;
    case OppRole::glance:
        // The one role that isn't held: the pet sits for a few seconds, 4 for a draw of 0.5, and
        // is then free again.
        pet.mode = mode::Sitting{at.adding(3 + 2 * staging_.uniform())};
        return;
    }
}

void ScareBystanders::scareFilm(PetActor& pet, brain::FilmStyle style, const std::shared_ptr<OppScare>& scare) {
    const core::Uuid id = pet.pet.id;
    holdForOpp(pet, *scare);
    pet.setPose(core::Pose::sit, now());
    parts_.controller.emote(id, core::Mood::happy, 8);
    parts_.hooks.cases().showPhone(pet, style == brain::FilmStyle::live ? PhoneMode::live : PhoneMode::film,
                                   filmSeconds);
    staging_.say(id, "bystander.film." + std::string(core::enumId(style)));
    // Video has no flashes, and reduced motion turns them off for the other styles too; the phone
    // and the line remain.
    if (style == brain::FilmStyle::video || parts_.controller.reduceMotion) return;
    filmFlash(id, style == brain::FilmStyle::photo ? brain::StageEffect::sparkle : brain::StageEffect::hearts, 0, scare);
}

// A flash now and the next one a second and a half or two later, while the pet is still held.
void ScareBystanders::filmFlash(const core::Uuid& id, brain::StageEffect flash, int shown,
                           const std::shared_ptr<OppScare>& scare) {
    const PetActor* pet = parts_.controller.actor(id);
    // Each flash schedules the next, so failing any of these tests ends the whole chain, and a pet
    // that hides or is released doesn't take it up again. With a draw of 0.5 the flashes come 1.8
    // seconds apart.
    if (scare->ended || shown >= mostFlashes || !scare->holds.contains(id) || !pet || pet->hidden) return;
    parts_.hooks.bubbles().effect(id, flash);
    staging_.inScare(scare, 1.4 + 0.8 * staging_.uniform(),
                 [this, id, flash, shown, scare](OppScare&) {
                     filmFlash(id, flash, shown + 1, scare);
                 });
}

} // namespace kobble::stage
