/*
 * Feeds the desktop's signals to a keep-awake session and carries out the changes it reports: the
 * sleep lock, the sitting pet, its lines and the note. The regular tick, a start by hand and a
 * let-go all pass through apply, so a hold begins and ends the same way whoever caused it. The
 * session can hold while the desktop refuses the lock, so what the session wants and what
 * lockHeld_ says are separate facts, and both shape what is shown.
 */
#include "app/helpers/runs/SitUp.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/helpers/runs/AgentRuns.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageStations.hpp"

#include <algorithm>
#include <vector>

namespace kobble::app {

namespace {

using signals::AwakeEnd;
using signals::AwakeKind;

// Endings can share a line: a low battery and low power mode both give the battery one, while
// finished work and a finished manual hold fall through to the plain one.
std::string_view endLine(AwakeEnd end) {
    switch (end) {
    case AwakeEnd::lowBattery:
    case AwakeEnd::lowPowerMode: return "awake.end.battery";
    case AwakeEnd::tooHot: return "awake.end.hot";
    case AwakeEnd::tooLong: return "awake.end.long";
    case AwakeEnd::workEnded:
    case AwakeEnd::manualEnded: break;
    }
    return "awake.end.done";
}

} // namespace

SitUp::SitUp(const Doors& doors, UniformDraw draw,
             std::shared_ptr<signals::SleepBlocking> blocker, const AgentRuns& agents)
    : household_(doors.household), clock_(doors.clock), voice_(doors.voice), desktop_(doors.desktop),
      hooks_(doors.stage), draw_(std::move(draw)), blocker_(std::move(blocker)), agents_(agents) {}

SitUp::~SitUp() {
    // The blocker is shared and may outlive this object, so a lock still held has to be given back
    // here.
    if (lockHeld_ && blocker_) blocker_->release();
}

// The time counts only for a manual hold; a download or an agent has no known end, so it is
// ignored there.
std::string SitUp::noteFor(AwakeKind kind, std::optional<std::string> untilText) {
    using content::L;
    switch (kind) {
    case AwakeKind::download: return L("Staying awake while a download finishes");
    case AwakeKind::agent: return L("Staying awake while an AI agent works");
    case AwakeKind::manual: break;
    }
    if (untilText) return L("Staying awake until {time}", {{"time", *untilText}});
    return L("Staying awake");
}

void SitUp::tick(const signals::SignalSnapshot& snapshot, core::Date now) {
    const signals::AwakeInputs inputs{.now = now,
                                      .automatic = household_.settings().sitUp,
                                      .downloads = snapshot.downloadsInProgress,
                                      .agents = agents_.liveCount(now),
                                      .manualUntil = manualUntil_,
                                      .manualKeepsScreen = manualKeepsScreen_,
                                      .power = snapshot.power,
                                      .thermal = snapshot.thermal};
    // The session still sees the manual time in the tick when it runs out, and so judges the end
    // itself; the time is dropped only afterwards.
    apply(session_.update(inputs), now);
    if (manualUntil_ && *manualUntil_ <= now) manualUntil_.reset();
    if (!session_.holding()) return;
    // Repeated at each tick of a hold, because the sitting pet may have gone in since the last one
    // and another must take over.
    keepPetSitting();
    maybeYawn(snapshot, now);
    refreshNote();
}

bool SitUp::start(int minutes, bool keepScreen) {
    const core::Date now = clock_.now();
    // Out-of-range requests are pulled in, not refused: 0 becomes 1 minute, and 600 becomes 480,
    // which is 28,800 seconds.
    manualUntil_ = now.adding(std::clamp(minutes, 1, maxMinutes) * 60.0);
    manualKeepsScreen_ = keepScreen;
    session_.askedByHand();
    // Ticks at once rather than waiting for the next second, so the answer below tells what the
    // session and the desktop have decided. The hand request must be noted before it.
    tick(desktop_.snapshot(), now);
    if (session_.holding() != signals::AwakeKind::manual) return false;
    if (lockHeld_) return true;
    // Refused by the desktop: the caller is told so, and no note or menu row speaks of a hold
    // that does not exist.
    letGo();
    return false;
}

void SitUp::letGo() {
    // Cleared here as well as in stopped, which runs only if the session reports a stop; a time
    // left behind would reach the session again at the next tick.
    manualUntil_.reset();
    apply(session_.letGo(), clock_.now());
}

void SitUp::apply(const signals::AwakeSession::Change& change, core::Date now) {
    if (const auto* start = std::get_if<signals::AwakeSession::Started>(&change)) return started(*start, now);
    // Only the reason has changed, so the lock and the pet stay as they are and the note alone is
    // written anew.
    if (std::holds_alternative<signals::AwakeSession::Switched>(change)) return refreshNote();
    if (const auto* stop = std::get_if<signals::AwakeSession::Stopped>(&change)) return stopped(stop->end);
}

void SitUp::started(const signals::AwakeSession::Started& start, core::Date now) {
    // A missing blocker is turned into a refusal, so both cases follow the same path below.
    const auto held = blocker_
                          ? blocker_->hold(content::L("Kobble: a pet is sitting up with the computer"),
                                                start.keepsScreen)
                          : std::unexpected(signals::SleepRefusal{"No sleep lock on this desktop"});
    lockHeld_ = held.has_value();
    // Yawns are counted from the start of the hold, so the first comes only after more than 600
    // seconds.
    lastYawn_ = now;
    // Comes after lockHeld_ is set and before the early return, so that a refused lock is told in
    // the note too.
    refreshNote();
    // Only a computer that really stays awake gets a pet sitting up with it.
    if (!lockHeld_) return;
    keepPetSitting();
    if (pet_ && !quiet(desktop_.snapshot())) {
        voice_.speak(*pet_, std::string("awake.start.") + std::string(core::enumId(start.kind)));
    }
}

void SitUp::stopped(AwakeEnd end) {
    if (lockHeld_ && blocker_) blocker_->release();
    lockHeld_ = false;
    // Remembered because pet_ is cleared before the closing line, which this pet still has to
    // speak.
    const auto sat = pet_;
    if (sat) hooks_.stations().setSittingUp(*sat, false);
    pet_.reset();
    note_.reset();
    manualUntil_.reset();
    if (sat && !quiet(desktop_.snapshot())) voice_.speak(*sat, endLine(end));
}

void SitUp::keepPetSitting() {
    if (!lockHeld_) return;
    // A pet that is no longer out loses its seat first; the rest of the method then looks for
    // another in the same call.
    if (pet_ && !isOut(*pet_)) {
        hooks_.stations().setSittingUp(*pet_, false);
        pet_.reset();
    }
    if (pet_) return;
    pet_ = pickPet();
    if (pet_) hooks_.stations().setSittingUp(*pet_, true);
}

std::optional<core::Uuid> SitUp::pickPet() {
    const auto& brain = household_.brain();
    std::vector<brain::Pet> candidates;
    for (const auto& pet : brain.household.outZida()) {
        if (!brain::simmers::isApart(brain, pet.id) && !hooks_.stations().hasDesk(pet.id)) candidates.push_back(pet);
    }
    std::vector<brain::Pet> free;
    for (const auto& pet : candidates) {
        if (!household_.holding(pet.id)) free.push_back(pet);
    }
    // Free paws come before night owls: with an owl holding something and two other pets free, one
    // of those two is picked. If all hold something, the candidates stay as they were.
    if (!free.empty()) candidates = std::move(free);
    std::vector<brain::Pet> owls;
    for (const auto& pet : candidates) {
        if (pet.hasLearned(brain::LearnedID::nightOwl)) owls.push_back(pet);
    }
    const auto& pool = owls.empty() ? candidates : owls;
    // Must come before the draw, which needs at least one pet to pick from.
    if (pool.empty()) return std::nullopt;
    return pool[draw_.pick(pool.size())].id;
}

bool SitUp::isOut(const core::Uuid& id) const {
    const auto* pet = household_.brain().household.pet(id);
    return pet != nullptr && pet->status.is<brain::PetStatus::Out>();
}

bool SitUp::quiet(const signals::SignalSnapshot& snapshot) const {
    return desktop_.blocked(snapshot) || desktop_.stageHidden();
}

void SitUp::maybeYawn(const signals::SignalSnapshot& snapshot, core::Date now) {
    // A quiet spell leaves lastYawn_ alone, so a yawn that fell due during it comes at the first
    // tick after it.
    if (!pet_ || now.since(lastYawn_) <= yawnEvery || quiet(snapshot)) return;
    lastYawn_ = now;
    voice_.effect(*pet_, brain::StageEffect::zzz);
    // The effect shows at each yawn, the spoken line only when the draw among 0, 1 and 2 gives 0.
    if (draw_.pick(3) == 0) voice_.speak(*pet_, "awake.yawn");
}

void SitUp::refreshNote() {
    const auto kind = session_.holding();
    if (!kind) return note_.reset();
    // The session counts the hold although the desktop refused it, so the lock is checked before
    // any note says the computer stays awake.
    if (!lockHeld_) {
        note_ = content::L("The computer wouldn't stay awake: the desktop refused");
        return;
    }
    std::optional<std::string> until;
    if (*kind == AwakeKind::manual && manualUntil_) until = core::ClockTexts{.calendar = clock_.calendar()}.time(*manualUntil_);
    note_ = noteFor(*kind, until);
}

} // namespace kobble::app
