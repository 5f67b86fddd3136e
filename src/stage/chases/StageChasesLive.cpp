/*
 * Starts instinct chases, tracks the running ones by token and ends them. A chase first waits in
 * stalks_ through the stalk and the face-off; then startInstinctChase builds its ChaseRun, arms
 * the watchdog and hands the run to runChase. Steps that wait hold Ids and turn them back into a
 * Leg through current(), which fails once the chaser has dropped the token or active_ has lost the
 * run. finishChase clears both, so the watchdog, a live event and a leaving pet end a run through
 * it.
 */
#include "stage/chases/StageChasesLive.hpp"

#include "brain/mind/reports/Trouble.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/chases/ChaseRules.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

// Stalk and face-off follow each other, so the first leg starts about 2.2 seconds after the chase
// is begun.
constexpr double stalkSeconds = 1.2;
constexpr double faceOffSeconds = 1;
constexpr double shortestChase = 13;
constexpr double longestChase = 18;
// Eight minutes: the mood from a result long outlasts the chase, unlike the emotes of 3 and 4
// seconds on the way.
constexpr double resultMoodSeconds = 480;

} // namespace

// parts_ is declared before surfaces_ and so is built first; surfaces_ must read the member, as
// the parameter has been moved from.
StageChasesLive::StageChasesLive(StageParts parts)
    : parts_(std::move(parts)), surfaces_(parts_.controller, parts_.world, parts_.clock, parts_.random) {}

StageChasesLive::~StageChasesLive() = default;

double StageChasesLive::size() const {
    return parts_.controller.pointSize();
}
core::Date StageChasesLive::now() const {
    return parts_.clock.now();
}

void StageChasesLive::event(const std::string& line) const {
    if (parts_.controller.onEvent) parts_.controller.onEvent(line);
}

void StageChasesLive::say(const core::Uuid& pet, std::string key) {
    parts_.controller.reports.send(report::Speak{pet, brain::LineRequest{.key = std::move(key)}});
}

// The pointer leads into active_ and holds until finishChase erases that run, so it must not be
// kept across a call that may end the chase. Null when no such chase is running.
ChaseRun* StageChasesLive::runningChase(const core::Uuid& token) {
    const auto found = active_.find(token);
    return found == active_.end() ? nullptr : &found->second;
}

// Hands out a copy of the tokens, so a caller may end chases while going through them.
std::vector<core::Uuid> StageChasesLive::runningChases() const {
    std::vector<core::Uuid> tokens;
    for (const auto& [token, run] : active_) tokens.push_back(token);
    return tokens;
}

// Takes the pets from the run, then lets current() check them; a run without a chaser or a runner,
// or whose pets have gone, is left alone.
void StageChasesLive::pounce(const core::Uuid& token) {
    const ChaseRun* run = activeChase(token);
    if (!run || !run->chaser || !run->runner) return;
    if (auto leg = current({*run->chaser, *run->runner, token})) pounce(*leg);
}

const ChaseRun* StageChasesLive::activeChase(const core::Uuid& token) const {
    const auto found = active_.find(token);
    return found == active_.end() ? nullptr : &found->second;
}

StageChasesLive::Ids StageChasesLive::idsOf(const Leg& leg) { return {leg.chaser.pet.id, leg.runner.pet.id, leg.run.token}; }

// The Leg holds references to the actors and into active_, good for the present step only;
// anything delayed keeps Ids and comes back here. The token test also refuses a chaser that has
// since begun another chase.
std::optional<StageChasesLive::Leg> StageChasesLive::current(const Ids& ids) {
    PetActor* chaser = parts_.controller.actor(ids.chaser);
    PetActor* runner = parts_.controller.actor(ids.runner);
    const auto run = active_.find(ids.token);
    if (!chaser || !runner || chaser->chaseToken != ids.token || run == active_.end()) return std::nullopt;
    return Leg{*chaser, *runner, run->second};
}

// Checks nothing about the chase itself, so the body must: the stalk looks in stalks_, the
// watchdog compares tokens.
void StageChasesLive::later(double seconds, std::function<void(StageChasesLive&)> body) {
    later_.after(seconds,
                 [this, body = std::move(body)] { body(*this); }); // a late step finds the chase over
}

void StageChasesLive::later(double seconds, const Ids& ids, std::function<void(StageChasesLive&, Leg)> body) {
    later(seconds, [ids, body = std::move(body)](StageChasesLive& self) {
        if (auto leg = self.current(ids)) body(self, *leg);
    });
}

// For callbacks that fire when a move is done rather than after a set time; current() drops them
// if the chase ended on the way.
std::function<void()> StageChasesLive::then(const Ids& ids, std::function<void(StageChasesLive&, Leg)> body) {
    return later_.guarded([this, ids, body = std::move(body)] {
        if (auto leg = current(ids)) body(*this, *leg);
    });
}

void StageChasesLive::startInstinctChase(PetActor& chaser, const core::Uuid& target) {
    const core::Date at = now();
    // May be null until the check below. reachable() dereferences it, so that call must stay
    // behind the !runner test in the condition.
    PetActor* runner = parts_.controller.actor(target);
    // Two pets on one surface, or close enough in height to reach each other.
    const auto reachable = [&] {
        // Without the first half, two pets that are both on no surface would compare as being on
        // the same one.
        if (chaser.surfaceID && runner->surfaceID == chaser.surfaceID) return true;
        // With a size of 40, heights 100 apart are in reach and 120 apart are not.
        return std::abs(runner->position.y() - chaser.position.y()) < 3 * size();
    };
    const bool heldByOthers =
        parts_.world.clearZone(chaser.position, chaser.display, chaser.pet.id).has_value();
    // A pet on its way somewhere it was sent (a card to bring) is not to be waylaid.
    if (parts_.controller.isHidden() || parts_.hooks.surprises().surpriseRunning() || !runner ||
        runner == &chaser || runner->arrive || runner->display != chaser.display ||
        !canJoinProject(*runner, at) || !parts_.controller.surface(chaser) || !reachable() || heldByOthers) {
        // A refused chase has set no token and begun no trouble, so the chaser just sits for 3
        // seconds and nothing needs ending.
        chaser.mode = mode::Sitting{at.adding(3)};
        return;
    }
    const core::Uuid token = core::Uuid::random();
    chaser.chaseToken = token;
    chaser.mode = mode::Scripted{};
    chaser.speed = 0;
    chaser.face(runner->position.x());
    chaser.setPose(core::Pose::standoff, at);
    parts_.controller.emote(chaser.pet.id, core::Mood::sus, 3);
    say(chaser.pet.id, "chase.stalk");
    // Keeps both pets from picking a behaviour of their own during the stalk and the face-off.
    chaser.nextBehavior = runner->nextBehavior = at.adding(20);
    const brain::Trouble trouble{.kind = brain::TroubleKind::chase, .culprit = chaser.pet.id, .victim = target};
    (void)parts_.hooks.trouble().beginTrouble(
        trouble, chaser.display, {chaser.pet.id, target}, chaser.pet.id, target, true,
        std::nullopt); // bystanders may look on; the chase runs either way
    const Ids ids{chaser.pet.id, target, token};
    // Until the face-off is over, this entry is what leaveChase removes to call the chase off;
    // there is no ChaseRun yet.
    stalks_[token] = ids;
    later(stalkSeconds, [ids](StageChasesLive& self) {
        // Called off meanwhile: the pet that left is on its way, the other already let go.
        if (!self.stalks_.contains(ids.token)) return;
        PetActor* lead = self.parts_.controller.actor(ids.chaser);
        PetActor* fleeing = self.parts_.controller.actor(ids.runner);
        // Asked again because the stalk took time: either pet may have gone or hidden, and the
        // runner may have taken up something else.
        if (!lead || !fleeing || lead->hidden || fleeing->hidden || !canJoinProject(*fleeing, self.now())) {
            self.stalks_.erase(ids.token);
            if (lead) lead->mode = mode::Idle{};
            return;
        }
        self.parts_.world.faceOff(*lead, *fleeing, faceOffSeconds, [&self, ids, alive = self.later_.alive()] {
            // alive goes first, as self may be gone by now. erase() then both tests and clears the
            // entry: 0 means the chase was called off during the face-off.
            if (!alive || self.stalks_.erase(ids.token) == 0) return;
            PetActor* lead = self.parts_.controller.actor(ids.chaser);
            PetActor* fleeing = self.parts_.controller.actor(ids.runner);
            if (!lead || !fleeing || lead->chaseToken != ids.token || lead->hidden || fleeing->hidden) {
                for (PetActor* pet : {lead, fleeing})
                    if (pet) pet->mode = mode::Idle{};
                return;
            }
            self.parts_.controller.emote(ids.runner, core::Mood::sad, 4);
            self.say(ids.runner, "chase.flee");
            // A draw of 15 puts the deadline 15 seconds from now, since the run starts with
            // nothing spent.
            ChaseRun run(ids.token, self.parts_.random.uniform(shortestChase, longestChase), 0, self.now());
            // Armed before the first leg, so a chase whose moves never report back still ends.
            self.armChaseWatchdog(ids.chaser, ids.runner, run);
            self.parts_.hooks.trouble().attachChase(run, ids.chaser, ids.runner);
            self.runChase(*lead, *fleeing, run);
        });
    });
}

bool StageChasesLive::startChase(const core::Uuid& chaser, const core::Uuid& target) {
    PetActor* lead = parts_.controller.actor(chaser);
    PetActor* runner = parts_.controller.actor(target);
    if (!lead || !runner || !canJoinProject(*lead, now()) || !canJoinProject(*runner, now())) return false;
    startInstinctChase(*lead, target);
    // startInstinctChase returns nothing; a token on the chaser is the sign that it went ahead
    // rather than sat the pet down.
    return lead->chaseToken.has_value();
}

void StageChasesLive::armChaseWatchdog(const core::Uuid& chaser, const core::Uuid& runner, const ChaseRun& run) {
    const Ids ids{chaser, runner, run.token};
    // A run with 15 seconds left is ended 15 seconds plus watchdogSeconds from now. This uses the
    // unchecked later() and compares the token itself, so it also frees a chaser that still
    // carries the token when active_ has no entry for it.
    later(run.deadline().since(now()) + ChaseRules::watchdogSeconds, [ids](StageChasesLive& self) {
        PetActor* lead = self.parts_.controller.actor(ids.chaser);
        PetActor* fleeing = self.parts_.controller.actor(ids.runner);
        if (!lead || !fleeing || lead->chaseToken != ids.token) return;
        lead->pursuit.reset();
        fleeing->escaping = false;
        self.finishChase(*lead, *fleeing, false, ids.token, true);
    });
}

void StageChasesLive::finishChase(PetActor& chaser, PetActor& target, bool caught, core::Uuid token, bool quiet) {
    // Lets several endings compete: the first resets the token below, and a late watchdog or trick
    // step then stops here.
    if (chaser.chaseToken != token) return;
    const core::Date at = now();
    event(std::string("chase ended: ") + (caught ? "caught" : "got away"));
    parts_.hooks.moments().chaseEnded(token, {chaser.pet.id, target.pet.id});
    std::vector<core::Uuid> followers;
    if (const auto run = active_.find(token); run != active_.end()) {
        // Copied out before the erase, which destroys the run along with its list.
        followers = run->second.followers;
        active_.erase(run);
    }
    for (const core::Uuid& id : followers)
        if (PetActor* follower = parts_.controller.actor(id)) follower->stalledUntil = core::Date{};
    chaser.stalledUntil = target.stalledUntil = core::Date{};
    chaser.chaseToken.reset();
    chaser.pursuit.reset();
    target.escaping = false;
    parts_.hooks.trouble().troubleChaseEnded(token);
    if (chaser.chaseEnd) {
        // Moved out and cleared before the call, so the handler can start another chase and set a
        // new chaseEnd without losing it. A chase with a handler skips the sitting, moods and
        // report below.
        auto end = std::move(chaser.chaseEnd);
        chaser.chaseEnd = nullptr;
        end(caught);
        return;
    }
    for (auto [pet, other] : {std::pair{&chaser, &target}, std::pair{&target, &chaser}}) {
        // A pet still on its way up a wall or in a hop finishes that first, or it would sit in the air.
        if (pet->hidden || pet->isAirborne()) continue;
        pet->mode = mode::Sitting{at.adding(3)};
        pet->setPose(core::Pose::sit, at);
        pet->speed = 0;
        pet->face(other->position.x());
    }
    if (caught) {
        // Must follow the loop above, which has just put the chaser in the sit pose.
        chaser.setPose(core::Pose::clap, at);
        parts_.controller.emote(chaser.pet.id, core::Mood::happy, resultMoodSeconds);
        parts_.controller.emote(target.pet.id, core::Mood::angry, resultMoodSeconds);
        say(chaser.pet.id, "chase.caught");
        if (!parts_.controller.reduceMotion) {
            const QPointF between((chaser.position.x() + target.position.x()) / 2,
                                  target.position.y() + 0.3 * size());
            parts_.world.puff(target, between, 0.7 * size(), ChaseRules::dustColour);
        }
        parts_.controller.reports.send(report::Sound{audio::SoundEffect::boop});
    } else {
        parts_.controller.emote(chaser.pet.id, core::Mood::sad, resultMoodSeconds);
        parts_.controller.emote(target.pet.id, core::Mood::happy, resultMoodSeconds);
        // quiet silences this line only; the moods and the report go out all the same.
        if (!quiet) say(target.pet.id, "chase.escaped");
    }
    chaser.nextBehavior = target.nextBehavior = at.adding(8);
    parts_.controller.reports.send(report::InstinctChase{chaser.pet.id, target.pet.id, caught});
}

void StageChasesLive::endRunning(const std::function<bool(const ChaseRun&)>& ends) {
    // Collected first because finishChase erases from active_, which would break a loop over it.
    // Each is checked again before it ends, as ending one may already have ended another through
    // its chaseEnd.
    std::vector<Ids> running;
    for (const auto& [token, run] : active_)
        if (run.chaser && run.runner && ends(run)) running.push_back({*run.chaser, *run.runner, token});
    for (const Ids& ids : running)
        if (auto leg = current(ids)) {
            leg->chaser.pursuit.reset();
            finishChase(leg->chaser, leg->runner, false, ids.token, true);
        }
}

void StageChasesLive::endChasesForLiveEvent() {
    endRunning([](const ChaseRun&) { return true; });
}

void StageChasesLive::leaveChase(const core::Uuid& pet) {
    endRunning([&pet](const ChaseRun& run) {
        return run.chaser == pet || run.runner == pet || std::ranges::find(run.followers, pet) != run.followers.end();
    });
    // A stalk has no run for finishChase to end, so it is undone by hand: the chaser loses its
    // token and the pet that stays goes idle. The leaving pet keeps its mode, since it may already
    // be on its way.
    std::erase_if(stalks_, [this, &pet](const auto& entry) {
        const Ids& ids = entry.second;
        if (ids.chaser != pet && ids.runner != pet) return false;
        if (PetActor* lead = parts_.controller.actor(ids.chaser); lead && lead->chaseToken == ids.token) {
            lead->chaseToken.reset();
            if (ids.chaser != pet) lead->mode = mode::Idle{};
        }
        if (PetActor* runner = parts_.controller.actor(ids.runner); runner && ids.runner != pet)
            runner->mode = mode::Idle{};
        return true;
    });
}

} // namespace kobble::stage
