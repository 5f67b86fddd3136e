// Dances: up to four pets gather side by side on a floor and dance a routine in step, a groove
// on every bar. They walk in first; the dance begins on the last arrival, or 5 s on at the
// latest, with whoever is there.
#include "stage/scenes/matchday/DanceFloor.hpp"

#include "audio/names/SoundEffect.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/matchday/DanceSteps.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

constexpr std::size_t kMostDancers = 4;
constexpr double kSpacing = 1.35;  // pet lengths between dancers
constexpr double kLatestStart = 5; // seconds
constexpr double kRestAfter = 10;  // seconds the behaviour planner leaves them alone after
constexpr double kWalkIn = 1.6;    // times their own pace
constexpr std::string_view kDanceKey = "dance";

// Only a pet that is visible, on a surface, not holding anything and in an ordinary mode can be
// called to dance; a scripted one, such as a pet already dancing, is refused.
bool canDance(const PetActor& actor, core::Date now) {
    return !actor.hidden && actor.surfaceID && !actor.isHolding && !actor.isStationed &&
           !(actor.pet.simmer && actor.pet.simmer->isApart(now)) &&
           isOneOf<mode::Sitting, mode::Walking, mode::Napping, mode::Looking, mode::Idle>(actor.mode);
}

// In these routines the dancers start one after another instead of together.
bool ripples(DanceRoutine routine) {
    return routine == DanceRoutine::lockDrop || routine == DanceRoutine::shimmy;
}

// Shared by the arrival callbacks and the latest-start timer, so whichever comes first starts the
// dance and the other finds it started.
struct Gathering {
    bool started = false;
    std::size_t arrived = 0;
};

} // namespace

// Leaves out the last routine performed, so a dance picked here doesn't repeat it.
DanceRoutine DanceFloor::nextDance() {
    std::vector<DanceRoutine> others;
    for (const DanceRoutine routine : core::allCases<DanceRoutine>())
        if (routine != lastDance_) others.push_back(routine);
    const auto pick = static_cast<std::size_t>(parts_.random.unit() * static_cast<double>(others.size()));
    // A draw of exactly 1 would give an index one past the end; this brings it back to the last
    // entry.
    return others[std::min(pick, others.size() - 1)];
}

bool DanceFloor::dance(std::optional<DanceRoutine> routine,
                       const std::optional<std::vector<core::Uuid>>& pets) {
    StageController& stage = parts_.controller;
    const core::Date now = parts_.clock.now();
    std::vector<PetActor*> available;
    const auto consider = [&](PetActor* actor) {
        if (actor && canDance(*actor, now)) available.push_back(actor);
    };
    if (pets)
        for (const core::Uuid& pet : *pets)
            consider(stage.actor(pet));
    else
        for (const auto& [pet, actor] : stage.actors())
            consider(actor.get());
    if (available.empty()) return false;
    // The first available pet decides the display and the floor. Pets on other displays are left
    // out below.
    const PetActor& anchor = *available.front();
    const auto display = std::ranges::find(stage.displays(), anchor.display, &DisplayInfo::id);
    if (display == stage.displays().end()) return false;
    std::optional<Surface> floor;
    if (const Surface* under = stage.surfaceByID(display->floorID(anchor.position.x())))
        floor = *under;
    else
        floor = stage.floor(display->id);
    if (!floor) return false;

    std::vector<PetActor*> dancers;
    for (PetActor* actor : available)
        if (actor->display == anchor.display) dancers.push_back(actor);
    // Lining up by present x keeps the pets in their order, so they needn't cross on the way in.
    // The cut after it keeps the leftmost four.
    std::ranges::stable_sort(dancers, {}, [](const PetActor* a) { return a->position.x(); });
    if (dancers.size() > kMostDancers) dancers.resize(kMostDancers);

    const DanceRoutine chosen = routine ? *routine : nextDance();
    const double s = petSize(parts_), gap = kSpacing * s, n = static_cast<double>(dancers.size());
    // Half the row plus one pet length of margin. With s = 100 and four dancers the gap is 135 and
    // half is 370, so on a floor from 0 to 1000 the centre is kept between 370 and 630. The width
    // test also keeps clamp's lower bound below its upper one; a narrower floor uses its middle.
    const double half = n * gap / 2 + s, mid = (floor->minX + floor->maxX) / 2;
    const double centre = floor->width() > 2 * half
                              ? std::clamp(anchor.position.x(), floor->minX + half, floor->maxX - half)
                              : mid;
    // Ids rather than pointers go to the delayed start, and each dancer is looked up again when it
    // is needed.
    std::vector<core::Uuid> ids;
    for (const PetActor* dancer : dancers)
        ids.push_back(dancer->pet.id);
    auto gathering = std::make_shared<Gathering>();
    const auto start = later_.guarded([this, gathering, chosen, ids] {
        if (gathering->started) return;
        gathering->started = true;
        performDance(chosen, ids);
    });
    const core::Date busyUntil = now.adding(danceBeats(chosen) * danceBeat + kRestAfter);
    for (std::size_t i = 0; i < dancers.size(); ++i) {
        // Places are spread evenly about the centre: four dancers with a gap of 135 stand at
        // -202.5, -67.5, 67.5 and 202.5 from it. On a short floor the clamp pushes the outer ones
        // in, half a pet from the edge; a floor no wider than a pet would turn the clamp's bounds
        // round, so it takes the middle.
        const double x = floor->width() <= s
                             ? mid
                             : std::clamp(centre + (static_cast<double>(i) - (n - 1) / 2) * gap,
                                          floor->minX + s / 2, floor->maxX - s / 2);
        // Covers the routine's own length and the rest after it, counted from now, before the walk
        // in.
        dancers[i]->nextBehavior = busyUntil;
        parts_.world.go(*dancers[i], *floor, x, dancers[i]->pet.walkSpeed * kWalkIn,
                        [gathering, count = dancers.size(), start] {
                            if (++gathering->arrived == count) start();
                        });
    }
    // A pet that never arrives leaves the count short, so the timer starts the dance without
    // waiting for it.
    later_.after(kLatestStart, start);
    return true;
}

void DanceFloor::performDance(DanceRoutine routine, const std::vector<core::Uuid>& dancers) {
    lastDance_ = routine;
    if (!dancers.empty()) sayLine(parts_, dancers.front(), "dance.start");
    // A groove sounds every 2 s, and a last part bar gets one too: 9 s of dancing makes five, at
    // 0.5, 2.5, 4.5, 6.5 and 8.5. The 0.5 matches the dancers' opening wait.
    const int bars = static_cast<int>(std::ceil(danceBeats(routine) * danceBeat / 2));
    for (int k = 0; k < bars; ++k)
        later_.after(0.5 + 2 * k, [this] { playSound(parts_, audio::SoundEffect::groove); });
    const double s = petSize(parts_);
    const bool still = parts_.controller.reduceMotion;
    const core::Date now = parts_.clock.now();
    const std::vector<DanceStep> steps = danceSteps(routine);
    using scene::Action;
    for (std::size_t i = 0; i < dancers.size(); ++i) {
        PetActor* actor = floor_.still(dancers[i]);
        if (actor == nullptr) continue;
        // The walk is ended before the routine begins, since late pets may still be on their way
        // when the timer starts the dance.
        actor->pursuit.reset();
        actor->speed = 0;
        actor->mode = mode::Scripted{};
        actor->setPose(core::Pose::dance, now);
        actor->sprite->showFrame(0);
        // In this routine every second dancer starts mirrored, and its slides are mirrored with
        // it.
        const bool facingLeft = routine == DanceRoutine::heelHop && i % 2 == 1;
        actor->facingLeft = facingLeft;
        actor->sprite->setFacingLeft(facingLeft);
        // With a ripple the third dancer starts at 1.0 s instead of 0.5.
        std::vector<Action> moves{Action::wait(ripples(routine) ? 0.5 + 0.25 * static_cast<double>(i) : 0.5)};
        for (const DanceStep& step : steps) {
            const double d = step.beats * danceBeat;
            // The step's frame and turn are applied when the step begins, on a dancer looked up
            // afresh; one that is no longer found is skipped.
            moves.push_back(Action::perform([this, pet = dancers[i], step](scene::Node&) {
                PetActor* dancer = floor_.still(pet);
                if (dancer == nullptr) return;
                if (step.turn) {
                    dancer->facingLeft = !dancer->facingLeft;
                    dancer->sprite->setFacingLeft(dancer->facingLeft);
                }
                dancer->sprite->showFrame(step.frame);
            }));
            // The wait gives the group the step's full length even without a hop or slide, which
            // keeps all dancers on the beat.
            std::vector<Action> during{Action::wait(d)};
            // Up and down cover the same height in 0.45 and 0.55 of the step, so the dancer lands
            // where it took off. Reduced motion drops hops and slides but keeps frames and turns.
            if (!still && step.hop > 0)
                during.push_back(Action::sequence(
                    {Action::moveBy(0, s * step.hop, 0.45 * d).withCurve(scene::TimingCurve::easeOut),
                     Action::moveBy(0, -s * step.hop, 0.55 * d).withCurve(scene::TimingCurve::easeIn)}));
            // The direction comes from the way the dancer faced at the start; a turn during the
            // routine doesn't reverse later slides.
            if (!still && step.slide != 0)
                during.push_back(Action::moveBy((facingLeft ? -1 : 1) * step.slide * s, 0, d));
            moves.push_back(Action::group(std::move(during)));
        }
        // Only the first dancer in the row speaks the closing line, so it is said once at most.
        moves.push_back(Action::perform([this, pet = dancers[i], lead = i == 0](scene::Node&) {
            if (PetActor* dancer = floor_.still(pet)) finishDance(*dancer, lead);
        }));
        actor->sprite->run(Action::sequence(std::move(moves)), std::string(kDanceKey));
    }
    parts_.hooks.motion().scheduleWorld(true);
}

void DanceFloor::finishDance(PetActor& actor, bool said) {
    const core::Date now = parts_.clock.now();
    actor.sprite->removeAction(kDanceKey);
    actor.setPose(core::Pose::sit, now);
    actor.mode = mode::Sitting{now.adding(3)};
    parts_.controller.attach(actor);
    parts_.controller.emote(actor.pet.id, core::Mood::happy, 4);
    if (said) sayLine(parts_, actor.pet.id, "dance.end");
}

} // namespace kobble::stage
