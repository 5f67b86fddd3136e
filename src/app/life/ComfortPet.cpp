/*
 * Runs the comfort pet's side of daily life: the rows in a pet's menu, the once-a-second wait
 * before the day's question, the comfort visits, and the week of mood answers. Choices about the
 * pet go to the brain as inputs, and the household is read afresh whenever a delayed or clicked
 * action runs. The answers live in the database, and moodWeek_ is a copy of the recent ones that
 * loadMoodWeek refills. The tick only decides when to ask; the asking itself is shared with the
 * menu.
 */
#include "app/life/ComfortPet.hpp"

#include "app/dates/CivilDay.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/life/BreathingTogether.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/life/LifeSurroundings.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "stage/hooks/StageHooks.hpp"

#include "app/glue/cast/PetLooks.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/text/Localization.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"

#include <QLineF>
#include <algorithm>

namespace kobble::app {

namespace {

using Tone = scene::PetMenuItem::Tone;

} // namespace

ComfortPet::ComfortPet(const Doors& doors, LifeSurroundings& around, std::shared_ptr<const content::ContentBundle> content,
                       BreathingTogether& breathing, const UniformDraw& draw, const LifeGuard& guard)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), timer_(doors.timer),
      voice_(doors.voice), desktop_(doors.desktop), stage_(doors.stage), around_(around), content_(std::move(content)),
      breathing_(breathing), draw_(draw), guard_(guard) {}

void ComfortPet::set(const std::optional<core::Uuid>& pet) {
    changes_.act(brain::BrainInput{brain::input::SetComfortPet{pet}});
}

void ComfortPet::setDrama(brain::ComfortDrama drama) {
    changes_.act(brain::BrainInput{brain::input::SetComfortDrama{drama}});
}

// Any pet but the comfort pet gets the single row that offers the role. The comfort pet gets four
// rows, two of which switch between start and stop by the current state. The actions hold the id
// and not the pet, because a click comes later, when the reference may no longer be valid.
std::vector<scene::PetMenuItem> ComfortPet::menuItems(const brain::Pet& pet) {
    const core::Uuid id = pet.id;
    if (household_.brain().household.comfortPetID != id)
        return {scene::PetMenuItem("comfort.on", content::L("Make {name} my comfort pet", {{"name", pet.name}}),
                                   "heart.circle", Tone::normal, guard_.guarded([this, id] { set(id); }))};
    std::vector<scene::PetMenuItem> rows;
    rows.emplace_back("comfort.today", content::L("How's today?"), "face.smiling", Tone::normal, guard_.guarded([this, id] {
                          // The pet may have gone since the menu opened.
                          if (const brain::Pet* asking = household_.brain().household.pet(id))
                              askHowsToday(*asking, true);
                      }));
    if (breathing_.pet() == id)
        rows.emplace_back("comfort.breathe.stop", content::L("Stop breathing together"), "wind", Tone::normal,
                          guard_.guarded([this] { breathing_.finish(false); }));
    else
        rows.emplace_back("comfort.breathe", content::L("Breathe with {name}", {{"name", pet.name}}), "wind",
                          Tone::normal, guard_.guarded([this, id] { breathing_.start(id); }));
    if (household_.gentleDayOn())
        rows.emplace_back("comfort.gentle.end", content::L("Back to a normal day"), "sun.max", Tone::normal,
                          guard_.guarded([this] { endGentleDay(); }));
    else
        rows.emplace_back("comfort.gentle", content::L("Take it easy today"), "moon", Tone::normal,
                          guard_.guarded([this] { startGentleDay(); }));
    rows.emplace_back("comfort.off", content::L("Not my comfort pet any more"), "heart.slash", Tone::quiet,
                      guard_.guarded([this] { set(std::nullopt); }));
    return rows;
}

// Walking time plus one second, held between 3 and 14 seconds. With neither position known and a
// speed of 60, 300 / 60 + 1 gives 6 seconds; at the slowest speed of 20 the same way gives 16, cut
// to 14. The floor on the speed also keeps the division away from zero.
double ComfortPet::visitWait(const brain::Pet& visitor, const core::Uuid& comfortPet) const {
    const auto from = stage_.controls().position(visitor.id);
    const auto to = stage_.controls().position(comfortPet);
    const double distance = from && to ? QLineF(*from, *to).length() : visitDistance;
    const double speed = std::max(PetLooks(content_).walkSpeed(visitor.kind), slowestWalk);
    return std::clamp(distance / speed + 1, visitShortest, visitLongest);
}

// Does nothing for a visitor that is not simmering. The mood is checked twice with the same
// lambda, now and after the wait, and the lambda looks the pet up by id each time, so a visitor
// that has left the household counts as not simmering.
void ComfortPet::visitStarted(const core::Uuid& visitor, const core::Uuid& comfortPet) {
    const auto simmering = [this](const core::Uuid& id) {
        const brain::Pet* pet = household_.brain().household.pet(id);
        return pet != nullptr && pet->simmer && pet->simmer->until > clock_.now() ? pet : nullptr;
    };
    const brain::Pet* pet = simmering(visitor);
    if (pet == nullptr) return;
    timer_.later(visitWait(*pet, comfortPet), guard_.guarded([this, visitor, simmering] {
                    // Its mood may have passed on the way.
                    if (simmering(visitor)) changes_.act(brain::BrainInput{brain::input::ComfortVisit{visitor}});
                }));
}

void ComfortPet::tick(const signals::SignalSnapshot& snapshot) {
    const brain::Household& household = household_.brain().household;
    // prunedDay_ starts empty, so the first tick also gets here. As pruning ends by loading the
    // week, that tick fills moodWeek_ as well.
    if (prunedDay_ != household.day) {
        prunedDay_ = household.day;
        pruneMoodTaps();
    }
    const AppSettings& settings = household_.settings();
    const brain::Pet* pet = petOut();
    // All of these must hold on the same tick. Days below 2 never ask, and an idle time of 300
    // seconds or more counts as the user being away. comfortAskedDay is set by askHowsToday, which
    // keeps this to one automatic question a day.
    const bool ready = settings.comfortMorningAsk && settings.comfortAskedDay != household.day && household.day >= 2 &&
                       pet != nullptr && !household_.holding(pet->id) && snapshot.idleSeconds < idleLimit &&
                       !desktop_.keepQuiet(snapshot) && !voice_.showingCard();
    if (!ready) {
        readySeconds_ = 0;
        return;
    }
    // The 90th ready tick in a row asks. After 89 ready ticks a single one that is not ready sets
    // the count back to 0, and the full 90 are needed again.
    if (++readySeconds_ < checkInAfter) return;
    readySeconds_ = 0;
    askHowsToday(*pet, false);
}

void ComfortPet::pruneMoodTaps() {
    const core::Date now = clock_.now();
    const auto cutoff = clock_.calendar().addingDays(now, -keepMoodDays);
    if (const auto database = household_.database()) {
        // A failed prune keeps old answers a while longer; nothing is lost.
        (void)database->moodTaps().prune(cutoff ? dayKey(*cutoff) : std::string());
    }
    // Reloaded even after a failed prune, so the week also moves on to the new day.
    loadMoodWeek();
}

// The copy in memory is emptied only once the database has let go of its rows; on a failure the
// week stays visible, in line with what is still stored. Without a database there is only the copy
// to empty, and that counts as success.
std::expected<void, std::string> ComfortPet::clearMoodTaps() {
    if (const auto database = household_.database(); database && !database->moodTaps().clear()) {
        return std::unexpected(content::L("Couldn't clear what you've tapped. It is still kept on this computer."));
    }
    moodWeek_.clear();
    return {};
}

// Without a database the present week is left as it is, while a failed read leaves it empty. The
// start is today minus 6 days, so that today is the seventh day.
void ComfortPet::loadMoodWeek() {
    const auto database = household_.database();
    if (!database) return;
    const core::Date now = clock_.now();
    const auto first = clock_.calendar().addingDays(now, 1 - weekDays);
    const auto taps = database->moodTaps().since(dayKey(first.value_or(now)));
    moodWeek_.clear();
    if (!taps) return;
    for (const auto& [day, chip] : *taps) moodWeek_[day] = chip;
}

// Counts back from 6 to 0, which gives the oldest day first and today last. A day without an
// answer is still listed, with no chip; a day the calendar cannot work out is left out, so callers
// should not count on exactly seven entries.
std::vector<ComfortPet::MoodDay> ComfortPet::moodWeekDays() const {
    const core::Date now = clock_.now();
    const core::Calendar calendar = clock_.calendar();
    std::vector<MoodDay> days;
    for (int back = weekDays - 1; back >= 0; --back) {
        const auto date = calendar.addingDays(now, -back);
        if (!date) continue;
        const std::string key = dayKey(*date);
        const auto found = moodWeek_.find(key);
        days.push_back({key, *date, found == moodWeek_.end() ? std::nullopt : std::optional(found->second)});
    }
    return days;
}

} // namespace kobble::app
