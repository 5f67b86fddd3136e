/*
 * Keeps what the user sees of a look around: the people in view, the waves and invites received,
 * and a status line. The run reports people, events and its end, while the user and the desktop's
 * state can hide or stop it. Hiding by the user and pausing by the desktop are separate flags, and
 * either one keeps this computer out of sight. Changes end by telling the watchers, and the end of
 * a run clears its state in one place.
 */
#include "app/nearby/LiveLook.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>

namespace kobble::app {

LookRun::~LookRun() = default;
LookRunListener::~LookRunListener() = default;

LookPerson lookPersonOf(const nearby::NearbyLookPerson& person) {
    // The id's bytes become a string unchanged; the same form is the key of the people met and is
    // compared among the received items.
    return {.id = std::string(person.id.begin(), person.id.end()),
            .look = {.kind = person.look.kind, .coat = person.look.coat, .outfit = person.look.outfit},
            .nick = person.nick,
            .resembles = person.resembles,
            .friendName = person.friendName};
}

LiveLook::LiveLook(const Doors& doors, std::shared_ptr<NearbyGlueSurroundings> surroundings, std::shared_ptr<LookCalls> calls,
                   LookRunMaker makeRun)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), timer_(doors.timer),
      voice_(doors.voice), online_(doors.online), desktop_(doors.desktop), stage_(doors.stage),
      surroundings_(std::move(surroundings)), calls_(std::move(calls)), makeRun_(std::move(makeRun)) {}

// A run still going stops with the glue: its callbacks find the glue gone.
LiveLook::~LiveLook() {
    // The member is emptied before the stop, so nothing reached from there finds a run still set.
    if (const auto run = std::exchange(run_, nullptr)) run->stop(LookRun::Stop::user);
}

void LiveLook::watch(const core::Watch& watcher) { watchers_.watch(watcher); }

void LiveLook::changed() {
    watchers_.tell();
}

std::vector<LookPerson> LiveLook::lookPeople() const {
    std::vector<LookPerson> people;
    people.reserve(people_.size());
    for (const auto& person : people_) people.push_back(lookPersonOf(person));
    return people;
}

std::optional<std::string> LiveLook::lookAroundName() const { return household_.settings().lookAroundName; }

// Also false while a run is going, so it answers whether a new one may begin.
bool LiveLook::mayGoOn() const { return online_.oldEnough() && online_.online() && !run_; }

bool LiveLook::mustHide(const signals::SignalSnapshot& snapshot) const {
    return desktop_.keepQuiet(snapshot) || stage_.extras().studioRunning();
}

void LiveLook::stopLook() {
    // Held here: the run reports its end, which drops it, from inside `stop`.
    if (const auto run = run_) run->stop(LookRun::Stop::user);
}

void LiveLook::setLookHidden(bool hidden) {
    hiddenByUser_ = hidden;
    applyLookVisibility();
    changed();
}

void LiveLook::updateLookPause(const signals::SignalSnapshot& snapshot) {
    if (!run_) return;
    const bool paused = mustHide(snapshot);
    // The check repeats for as long as a run lasts; without this return the watchers would be told
    // on each pass although nothing changed.
    if (paused == paused_) return;
    paused_ = paused;
    applyLookVisibility();
    changed();
}

void LiveLook::pauseTick(const std::shared_ptr<LookRun>& run) {
    // Each pass books the next one. The weak pointer keeps the timer from holding the run alive,
    // and the comparison ends the chain once the run has ended or another has taken its place, so
    // each run needs a chain of its own.
    timer_.later(1, guarded([this, weak = std::weak_ptr(run)] {
        const auto still = weak.lock();
        if (!still || still != run_) return;
        updateLookPause(desktop_.snapshot());
        pauseTick(still);
    }));
}

void LiveLook::applyLookVisibility() {
    // The local copy keeps the run alive through the call even if the member is reset meanwhile.
    // Ending the pause does not show a run that the user has hidden, because both flags count.
    if (const auto run = run_) run->hide(hiddenByUser_ || paused_);
    // Only the people in view are cleared, not those met; the view fills again with the next
    // report of people.
    if (hiddenByUser_ || paused_) people_.clear();
}

void LiveLook::peopleChanged(const std::vector<nearby::NearbyLookPerson>& people) {
    // People are added or refreshed here but not removed when they leave the view, so an id can
    // still be looked up later in the run.
    for (const auto& person : people) met_.insert_or_assign(std::string(person.id.begin(), person.id.end()), person);
    // Nobody is shown while this computer keeps out of sight.
    if (hiddenByUser_ || paused_)
        people_.clear();
    else
        people_ = people;
    changed();
}

// The pointer leads into the map of people met, so it must not be kept past the end of the run,
// which clears that map.
const nearby::NearbyLookPerson* LiveLook::known(const std::string& id) const {
    const auto found = met_.find(id);
    return found == met_.end() ? nullptr : &found->second;
}

void LiveLook::receiveLook(const nearby::NearbyLookPerson& person, const LookEvent& event) {
    LookPerson from = lookPersonOf(person);
    met_.insert_or_assign(from.id, person);
    // Keeps one item per person and kind: a second wave from the same person replaces the first,
    // while their invite stays.
    std::erase_if(items_, [&](const LookItem& item) {
        return item.from.id == from.id && item.event.kind == event.kind;
    });
    // Taken now, because the next line moves the person into the item. New items go to the front,
    // so the newest comes first.
    const std::string title = lookTitle(from);
    items_.insert(items_.begin(), LookItem{.id = core::Uuid::random(), .from = std::move(from), .event = event, .at = clock_.now()});
    voice_.announce(event.kind == LookEvent::Kind::invite
                       ? content::L("{name} asks if you'd like to be friends.", {{"name", title}})
                       : content::L("{name} waved.", {{"name", title}}));
    changed();
}

void LiveLook::lookStopped(LookRun::Stop reason) {
    // Dropping the run first lets a pending pause check see that it is over. The flags are reset
    // as well, so the next run does not begin hidden.
    run_.reset();
    people_.clear();
    met_.clear();
    items_.clear();
    deadline_.reset();
    hiddenByUser_ = false;
    paused_ = false;
    switch (reason) {
    // A stop by the user needs no explanation, so an older status is removed; the other reasons
    // leave a line that says what happened.
    case LookRun::Stop::user: status_.reset(); break;
    case LookRun::Stop::timeUp: status_ = content::L("Look around turned itself off after 10 minutes."); break;
    case LookRun::Stop::failed: status_ = content::L("Look around stopped: the network changed or went away."); break;
    }
    // Told last, so that watchers read the state already cleared.
    changed();
}

} // namespace kobble::app
