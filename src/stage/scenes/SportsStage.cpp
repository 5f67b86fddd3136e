/*
 * Runs the one slot for sports scenes: it decides whether a moment can play now or waits in the
 * live queue, picks the cast and the floor, chooses the play and ends the scene. A play books its
 * steps with later and its end with finishSports, and both fall silent once the scene is finished.
 * scene_ holds the stage's own scene and held_ one that another feature brought; at most one of
 * them is set, because every way into the slot first asks sportsSceneRunning. Steps that run later
 * look their pets up again by id through still.
 */
#include "stage/scenes/SportsStage.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace kobble::stage {
namespace {

constexpr double kKeepClear = 10;       // seconds the pets of a scene keep others away
constexpr double kKeepClearBooking = 7; // for a booking
constexpr double kSportsZonePadding = 1.4;
constexpr double kSoccerKeeperFloor = 8; // pet lengths a keeper play needs
constexpr std::uint64_t kConfettiStream = 0x5C0BE5;

// The text is looked up by the enumerator's value, so the order of ids must match the order of the
// enum.
std::string_view id(SportsMoment::Kind kind) { return core::EnumIds<SportsMoment::Kind>::ids[std::size_t(kind)]; }
std::string_view id(SportsMoment::Style style) {
    return core::EnumIds<SportsMoment::Style>::ids[std::size_t(style)];
}

// Free to be taken into a scene: on a surface, empty-handed and doing nothing it must finish.
bool castable(const PetActor& actor, core::Date now) {
    // Scripted is not among the accepted modes, which keeps a pet that a scene has already taken
    // over from being cast again. A pet without a simmer passes that test.
    return !actor.hidden && actor.surfaceID && !actor.isHolding && !actor.isStationed &&
           !(actor.pet.simmer && actor.pet.simmer->isApart(now)) &&
           isOneOf<mode::Sitting, mode::Walking, mode::Napping, mode::Looking, mode::Chasing, mode::Idle>(actor.mode);
}

} // namespace

SportsStage::SportsStage(StageParts parts, const StageScenes& shows)
    : parts_(std::move(parts)), shows_(shows),
      confetti_(core::PCG32::seeded(parts_.random(), kConfettiStream)),
      banner_(parts_.controller, parts_.hooks, parts_.clock, parts_.art, parts_.screenReader),
      motions_(parts_.controller, parts_.hooks, parts_.clock, parts_.random()) {}

bool SportsStage::sportsSceneRunning() const {
    return scene_ != nullptr || held_ != nullptr || shows_.sportsSceneRunning();
}

bool SportsStage::inSportsCast(const core::Uuid& pet) const {
    // A scene that is set but already finished no longer answers for its cast; the question then
    // goes on to the show engine.
    for (const SportsScene* scene : {scene_.get(), held_.get()})
        if (scene && !scene->finished) return std::ranges::find(scene->cast, pet) != scene->cast.end();
    return shows_.inSportsCast(pet);
}

bool SportsStage::sportsScenePrivate() const {
    if (const SportsScene* scene = scene_ ? scene_.get() : held_.get()) return scene->isPrivate;
    return shows_.sportsScenePrivate();
}

void SportsStage::holdSceneSlot(std::shared_ptr<SportsScene> scene) {
    // When the slot is taken the scene is dropped without a word to the caller. Its later
    // releaseSceneSlot then does nothing, since held_ is not that scene.
    if (!sportsSceneRunning()) held_ = std::move(scene);
}

void SportsStage::releaseSceneSlot(const SportsScene& scene) {
    // Compared by identity, so a late release cannot free the slot under a different scene.
    if (held_.get() == &scene) held_.reset();
}

// The referee belongs to the scene and not to the controller, so it is looked for there first. The
// result is null when the pet is gone and is meant for use at once, not for keeping across a
// delay.
PetActor* SportsStage::still(const core::Uuid& pet) const {
    if (scene_ && scene_->refereeActor && scene_->refereeActor->pet.id == pet) return scene_->refereeActor.get();
    return parts_.controller.actor(pet);
}

// False means the moment is dropped, which happens only with reduced motion or a hidden stage.
// True means it plays or was queued, so a moment that finds no free pet or no floor still gives
// true.
bool SportsStage::playSportsMoment(const SportsMoment& moment) {
    StageController& stage = parts_.controller;
    if (stage.onEvent) stage.onEvent("sports " + std::string(id(moment.kind)) + " " + std::string(id(moment.style)));
    if (stage.reduceMotion || stage.isHidden()) return false;
    if (!sportsSceneRunning() && !parts_.hooks.extras().studioRunning()) {
        // Room is made before the start is tried, because startSportsMoment refuses while a
        // surprise is running.
        parts_.hooks.moments().makeRoomForLiveEvent();
        if (startSportsMoment(moment)) return true;
    }
    parts_.hooks.moments().queueLiveMoment(moment);
    return true;
}

std::vector<PetActor*> SportsStage::eligibleCast() const {
    const core::Date now = parts_.clock.now();
    std::vector<PetActor*> cast;
    for (const auto& [pet, actor] : parts_.controller.actors())
        if (castable(*actor, now)) cast.push_back(actor.get());
    return cast;
}

bool SportsStage::startSportsMoment(const SportsMoment& moment) {
    StageController& stage = parts_.controller;
    // Checked again here since this can be called directly, without playSportsMoment and its
    // queue.
    if (stage.reduceMotion || stage.isHidden() || parts_.hooks.surprises().surpriseRunning() || sportsSceneRunning())
        return false;
    const std::vector<PetActor*> cast = eligibleCast();
    if (cast.empty()) return false;
    const auto surface = sportsStage(cast);
    if (!surface) return false;
    // The slot is taken only after cast and floor are known, so the refusals above leave nothing
    // to undo. From here on the scene counts as running.
    scene_ = std::make_shared<SportsScene>();
    SportsScene& scene = *scene_;
    // Only a goal, or a final with happy pets, gets a name here; finishSports passes it to
    // noteMoment and skips that step for scenes without one.
    if (moment.kind == SportsMoment::Kind::goal ||
        (moment.kind == SportsMoment::Kind::final && !moment.happy.empty()))
        scene.moment = "goal";
    if (moment.scoreBug) showScoreBug(*moment.scoreBug);
    if (moment.sport == "soccer" &&
        (moment.kind == SportsMoment::Kind::goal || moment.kind == SportsMoment::Kind::card))
        boards_.nameStrip(moment, *surface);
    double clearFor = kKeepClear;
    if (moment.kind == SportsMoment::Kind::card) {
        clearFor = kKeepClearBooking;
        // Without the matchday's booking, a pet holds up the card's sign.
        if (!bookings_.booking(moment, cast, *surface, scene)) commentary(moment, cast, scene);
    } else {
        // Nothing after this books an end, so the chosen play has to call finishSports; otherwise
        // the slot stays taken until endSportsMoment.
        dispatch(moment, cast, *surface, scene);
        if (moment.kind == SportsMoment::Kind::goal && moment.team) showGoalBoard(*moment.team, moment);
    }
    // Read after the play has been set up, because the plays fill scene.cast. A pet listed twice
    // is kept once, and one that can no longer be found is skipped.
    std::vector<PetActor*> around;
    for (const core::Uuid& pet : scene.cast)
        if (PetActor* actor = still(pet); actor && std::ranges::find(around, actor) == around.end()) around.push_back(actor);
    parts_.world.keepClear(around, parts_.clock.now().adding(clearFor), kSportsZonePadding);
    parts_.hooks.motion().scheduleWorld(true);
    return true;
}

void SportsStage::dispatch(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                           SportsScene& scene) {
    using Style = SportsMoment::Style;
    // There is no default, so a new style needs its own case here or its scene would start with
    // nothing in it.
    switch (moment.style) {
    case Style::reenact: return reenact(moment, cast, surface, scene);
    case Style::celebrate: return celebrate(moment, cast, surface, scene);
    case Style::scoreboard: return refereeScoreboard(moment, cast, surface, scene);
    case Style::commentary: return commentary(moment, cast, scene);
    case Style::banter: return banter(moment, cast, surface, scene);
    }
}

void SportsStage::reenact(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                          SportsScene& scene) {
    using Kind = SportsMoment::Kind;
    // Besides goals, only a basketball final with happy pets can be acted out. A baseball final,
    // for example, goes to the referee's scoreboard.
    const bool reenactable = moment.kind == Kind::goal ||
                             (moment.kind == Kind::final && moment.sport == "basketball" && !moment.happy.empty());
    if (!reenactable) return refereeScoreboard(moment, cast, surface, scene);
    if (cast.size() < 2) {
        if (moment.kind == Kind::goal) return celebrate(moment, cast, surface, scene);
        return refereeScoreboard(moment, cast, surface, scene);
    }
    if (moment.sport == "hockey") return reenactGoal(moment, cast, surface, scene, true);
    if (moment.sport == "americanFootball") {
        // Missing points count as 0 and so lead to the field goal; 6 or more make a touchdown.
        if (moment.points.value_or(0) >= 6) return touchdown(moment, cast, surface, scene);
        return fieldGoal(moment, cast, surface, scene);
    }
    if (moment.sport == "baseball") return homeRun(moment, cast, surface, scene);
    if (moment.sport == "basketball") return dunk(moment, cast, surface, scene);
    // A known rival kit always tries the keeper play, and without one it is tried half the time.
    // It also needs a happy pet in the cast and a floor of 8 pet lengths, which is 400 for pets of
    // size 50. If play declines, the plain goal below runs.
    if (moment.rivalKit || parts_.random.chance(0.5)) {
        const bool anyHappy = std::ranges::any_of(cast, [&](const PetActor* a) { return moment.happy.contains(a->pet.id); });
        if (anyHappy && surface.width() >= kSoccerKeeperFloor * petSize(parts_) &&
            keeper_.play(moment, cast, surface, scene))
            return;
    }
    reenactGoal(moment, cast, surface, scene, false);
}

// The referee holds up the score; without one, a pet comments it instead.
void SportsStage::refereeScoreboard(const SportsMoment& moment, const std::vector<PetActor*>& cast,
                                    const Surface& surface, SportsScene& scene) {
    PetActor* referee = summonReferee(surface, (surface.minX + surface.maxX) / 2, -1, scene);
    if (referee == nullptr) return commentary(moment, cast, scene);
    playSound(parts_, audio::SoundEffect::whistle);
    const core::Uuid refereeID = referee->pet.id;
    later(0.5, scene, [this, refereeID, moment](SportsScene& s) {
        if (PetActor* r = still(refereeID)) holdSign(*r, moment, s);
    });
    // Ids and not pointers go into the delayed step, since a pet may be gone 0.8 s from now; those
    // that are gone are left out of the reaction.
    std::vector<core::Uuid> ids;
    for (const PetActor* actor : cast) ids.push_back(actor->pet.id);
    later(0.8, scene, [this, ids, moment](SportsScene& s) {
        std::vector<PetActor*> now;
        for (const core::Uuid& pet : ids)
            if (PetActor* actor = still(pet)) now.push_back(actor);
        react(moment, now, s);
    });
    finishSports(scene, 5.5);
}

std::weak_ptr<SportsScene> SportsStage::live(SportsScene& scene) const {
    // A scene that is not the one in scene_ gives an empty pointer, so a step booked for it
    // through later never runs.
    return scene_.get() == &scene ? std::weak_ptr(scene_) : std::weak_ptr<SportsScene>();
}

void SportsStage::later(double seconds, SportsScene& scene, std::function<void(SportsScene&)> action) {
    // The timer holds the scene weakly, so waiting steps do not keep an ended scene alive.
    const std::weak_ptr<SportsScene> held = live(scene);
    parts_.clock.after(std::max(seconds, 0.0), [held, action = std::move(action)] {
        const auto live = held.lock();
        if (live && !live->finished) action(*live);
    });
}

// Can be booked more than once for a scene: the earliest end wins, and the others find it finished
// and do nothing.
void SportsStage::finishSports(SportsScene& scene, double after) {
    later(after, scene, [this](SportsScene& s) {
        // Keeps the scene alive through its own end, which lets go of it.
        const std::shared_ptr<SportsScene> ending = scene_.get() == &s ? scene_ : nullptr;
        // Set before the clean-up, so that steps still waiting, such as one booked for 6 s when
        // the end comes at 5.5 s, do nothing.
        s.finished = true;
        StageController& stage = parts_.controller;
        if (stage.onEvent) stage.onEvent("scene ended");
        parts_.world.releaseZone(std::set<core::Uuid>(s.cast.begin(), s.cast.end()));
        for (const auto& prop : s.props)
            prop->run(scene::Action::sequence({scene::Action::fadeOut(0.3), scene::Action::removeFromParent()}));
        const core::Date now = parts_.clock.now();
        for (const core::Uuid& pet : s.cast) {
            PetActor* actor = still(pet);
            if (actor == nullptr) continue;
            stage.settleFromSprite(*actor);
            // A pet that has left Scripted in the meantime keeps its new mode. The others sit for
            // a random 1 to 3 s, so they do not all move off together.
            if (std::holds_alternative<mode::Scripted>(actor->mode)) {
                actor->mode = mode::Sitting{now.adding(parts_.random.uniform(1, 3))};
                actor->setPose(core::Pose::sit, now);
            }
        }
        // The slot is freed before the moment is noted, so noteMoment already finds no scene in
        // scene_.
        if (ending) scene_.reset();
        if (s.moment) parts_.hooks.moments().noteMoment(*s.moment, s.cast, 1.0);
    });
}

// The pointer is not owning; scene_ keeps the scene until it ends. Null means the slot is taken.
SportsScene* SportsStage::openScene(bool isPrivate) {
    if (sportsSceneRunning()) return nullptr;
    scene_ = std::make_shared<SportsScene>();
    scene_->isPrivate = isPrivate;
    return scene_.get();
}

void SportsStage::endSportsMoment() {
    if (!scene_) return;
    // Emptied first, so the slot is already free while endNow works, with the local pointer
    // keeping the scene alive. A scene in held_ is left alone.
    const std::shared_ptr<SportsScene> ending = std::exchange(scene_, nullptr);
    endNow(*ending);
}

// Hiding the stage: everything goes at once, without the scene's own end or its replay.
void SportsStage::endNow(SportsScene& scene) {
    scene.finished = true;
    parts_.world.releaseZone(std::set<core::Uuid>(scene.cast.begin(), scene.cast.end()));
    for (const auto& prop : scene.props) prop->removeFromParent();
    const core::Date now = parts_.clock.now();
    for (const core::Uuid& pet : scene.cast) {
        PetActor* actor = still(pet);
        if (actor == nullptr) continue;
        parts_.controller.settleFromSprite(*actor);
        if (std::holds_alternative<mode::Scripted>(actor->mode)) {
            actor->mode = mode::Sitting{now.adding(2)};
            actor->setPose(core::Pose::sit, now);
        }
    }
}

// Picks the display where most of the cast stands, then its widest floor. With 2 pets on one
// display and 3 on another the second wins; a tie goes to the display listed first.
std::optional<Surface> SportsStage::sportsStage(const std::vector<PetActor*>& cast) const {
    const StageController& stage = parts_.controller;
    if (stage.displays().empty()) return std::nullopt;
    std::map<DisplayID, int> standing;
    for (const PetActor* actor : cast) ++standing[actor->display];
    DisplayID display = stage.displays().front().id;
    int most = 0;
    for (const DisplayInfo& d : stage.displays())
        if (standing[d.id] > most) {
            most = standing[d.id];
            display = d.id;
        }
    // A floor under 6 pet lengths, 300 for pets of size 50, does not count. The search does not
    // move on to another display, so the result can be empty even if one of those has room.
    const double narrowest = 6 * petSize(parts_);
    std::optional<Surface> widest;
    for (const Surface& surface : stage.surfaces())
        if (surface.kind == Surface::Kind::floor && surface.display == display && surface.width() >= narrowest &&
            (!widest || surface.width() > widest->width()))
            widest = surface;
    return widest;
}

} // namespace kobble::stage
