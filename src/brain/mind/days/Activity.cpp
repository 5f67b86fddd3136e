/*
 * Collects the user's activity into one record per pet day and turns those records into trust and
 * learned traits. Samples and facts both go through `updateToday`, which finds or creates the
 * current record. The sample that first makes a day count as shown up also raises the trust of the
 * present pets. Learning reads only finished days: the household's habits decide which traits
 * qualify, and each eligible pet then draws for one of its own.
 */
#include "brain/mind/days/Activity.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/time/PetDay.hpp"

#include <algorithm>
#include <numeric>
#include <variant>

namespace kobble::brain::activity {

namespace {

constexpr double showUpTrust = 0.2;
constexpr std::size_t mostLearned = 5; // a pet with more learns nothing further
constexpr int learnPause = 3;          // pet days between two learned traits
// Stands in for a missing last learned day, far enough back that the pause is over even on day 0.
constexpr int neverLearned = -100;
constexpr double learnOdds = 0.5;

// Holds pointers into `household.activity`, so a Window must be used up before that list changes.
struct Window {
    std::vector<const DayActivity*> days;

    int count(bool DayActivity::*flag) const {
        return static_cast<int>(std::ranges::count_if(days, [&](const DayActivity* d) { return d->*flag; }));
    }
    template <class T>
    double sum(T DayActivity::*field) const {
        // Starting from 0.0 makes the total a double, so fractional minutes survive and
        // whole-number fields can share the same code.
        return std::accumulate(days.begin(), days.end(), 0.0,
                               [&](double total, const DayActivity* d) { return total + d->*field; });
    }
};

// The records of the `span` pet days before today.
Window window(const Household& household, int span) {
    // On day 20 a span of 7 takes days 13 to 19. Today is left out because its totals are still
    // growing.
    Window out;
    for (const DayActivity& day : household.activity)
        if (day.day >= household.day - span && day.day < household.day) out.days.push_back(&day);
    return out;
}

bool hatesMondays(const Window& fortnight) {
    std::vector<const DayActivity*> mondays;
    std::ranges::copy_if(fortnight.days, std::back_inserter(mondays),
                         [](const DayActivity* d) { return d->weekday == 2; });
    // Newest first, so the two entries tested below are the latest Mondays. Both need five
    // meetings: 6 and 4 fail, and so does a single recorded Monday.
    std::ranges::stable_sort(mondays,
                             [](const DayActivity* a, const DayActivity* b) { return a->day > b->day; });
    return mondays.size() >= 2 && mondays[0]->meetings >= 5 && mondays[1]->meetings >= 5;
}

} // namespace

// `change` runs exactly once, on the stored record or on a fresh one that is appended only
// afterwards. A fresh record has just its day and weekday set, the weekday taken from the clock at
// that moment.
void updateToday(Brain& brain, const std::function<void(DayActivity&)>& change) {
    Household& household = brain.household;
    auto today = std::ranges::find_if(household.activity,
                                      [&](const DayActivity& d) { return d.day == household.day; });
    if (today != household.activity.end()) {
        change(*today);
        return;
    }
    DayActivity fresh{.day = household.day, .weekday = PetDay::weekday(brain.now(), brain.calendar())};
    change(fresh);
    household.activity.push_back(fresh);
}

BrainEvents record(Brain& brain, const ActivitySample& sample) {
    // An inactive sample can only switch on the quiet hours mark; it leaves `lastActiveAt` and the
    // minutes alone and earns no trust.
    if (!sample.active) {
        updateToday(brain, [&](DayActivity& today) {
            today.quietHoursOn = today.quietHoursOn || sample.quietHoursOn;
        });
        return {};
    }
    Household& household = brain.household;
    const core::Date at = brain.now();
    household.lastActiveAt = at;
    const int hour = brain.calendar().hour(at);
    const DayActivity* before = household.activityFor(household.day);
    // Reduced to a bool before `updateToday`, which may append to the list that `before` points
    // into.
    const bool alreadyShowedUp = before != nullptr && before->showedUp();
    bool showedUp = false;
    updateToday(brain, [&](DayActivity& today) {
        today.activeMinutes += sample.minutes;
        if (sample.dark) today.darkMinutes += sample.minutes;
        // Hours 0 to 3 count as a late night, so ten minutes at 2:00 set the midnight mark and
        // also add ten to `activeAfter10PM`. Hours 4 to 6 count as an early morning instead.
        if (hour < 4) {
            today.activeAfterMidnight = true;
            today.activeAfter10PM += sample.minutes;
        } else if (hour < 7) {
            today.activeBefore7 = true;
        } else if (hour >= 22) {
            today.activeAfter10PM += sample.minutes;
        }
        // Once on, the mark stays on for the rest of the pet day, even if later samples say
        // otherwise.
        today.quietHoursOn = today.quietHoursOn || sample.quietHoursOn;
        showedUp = today.showedUp();
    });
    // Goes on only for the sample that crosses the threshold, which keeps the trust gain to one
    // per pet day.
    if (alreadyShowedUp || !showedUp) return {};
    BrainEvents events;
    for (const Pet& pet : household.presentZida())
        if (auto e = brain.changeTrust(
                pet.id, showUpTrust * brain.traits->multiplier(pet, &content::TraitDefinition::showUpGain),
                true))
            events.push_back(std::move(*e));
    return events;
}

void record(Brain& brain, const ActivityFact& activityFact) {
    updateToday(brain, [&](DayActivity& today) {
        if (const auto* meetings = std::get_if<fact::MeetingsToday>(&activityFact))
            today.meetings = std::max(today.meetings, meetings->count);
        else if (std::holds_alternative<fact::FocusSessionCompleted>(activityFact))
            today.focusSessions += 1;
        else if (std::holds_alternative<fact::BreakAccepted>(activityFact))
            today.breaksAccepted += 1;
        else
            today.longFullScreenSessions += 1;
    });
}

// Unlike `window`, this includes today: on day 20 with `inLast` 7 it counts from day 14 on.
int showedUpDays(const Household& household, int inLast) {
    return static_cast<int>(std::ranges::count_if(household.activity, [&](const DayActivity& d) {
        return d.day > household.day - inLast && d.showedUp();
    }));
}

std::vector<LearnedID> qualifyingLearnedTraits(const Household& household) {
    const Window week = window(household, 7);
    const Window fortnight = window(household, 14);
    const auto showedUp = static_cast<int>(
        std::ranges::count_if(week.days, [](const DayActivity* d) { return d->showedUp(); }));
    const double active = week.sum(&DayActivity::activeMinutes);
    // The order here is the order of the candidates offered to the random pick, so moving a rule
    // can change which trait a given draw selects. The dark mode rule tests `active > 0` before
    // dividing; 200 dark minutes of 240 give 0.83 and pass.
    const std::array<std::pair<LearnedID, bool>, 9> rules{{
        {LearnedID::nightOwl, week.count(&DayActivity::activeAfterMidnight) >= 3},
        {LearnedID::earlyBird, week.count(&DayActivity::activeBefore7) >= 3},
        {LearnedID::hatesMondays, hatesMondays(fortnight)},
        {LearnedID::lovesFocus, week.sum(&DayActivity::focusSessions) >= 5},
        {LearnedID::darkModeFan,
         showedUp >= 5 && active > 0 && week.sum(&DayActivity::darkMinutes) / active >= 0.8},
        {LearnedID::quietNights,
         week.count(&DayActivity::quietHoursOn) >= 5 && week.sum(&DayActivity::activeAfter10PM) < 30},
        {LearnedID::breakBuddy, fortnight.sum(&DayActivity::breaksAccepted) >= 5},
        {LearnedID::gamerBuddy, week.sum(&DayActivity::longFullScreenSessions) >= 3},
        {LearnedID::meetingSurvivor, week.sum(&DayActivity::meetings) >= 15},
    }};
    std::vector<LearnedID> out;
    for (const auto& [id, holds] : rules)
        if (holds) out.push_back(id);
    return out;
}

BrainEvents evaluateLearnedTraits(Brain& brain) {
    Household& household = brain.household;
    const std::vector<LearnedID> qualifying = qualifyingLearnedTraits(household);
    if (qualifying.empty()) return {};
    BrainEvents events;
    for (std::size_t i = 0; i < household.zida.size(); ++i) {
        const Pet& pet = household.zida[i];
        // A pet that learned on day 10 is skipped on days 11 and 12 and may learn again on day 13.
        if (pet.learned.size() > mostLearned ||
            household.day - pet.lastLearnedDay.value_or(neverLearned) < learnPause)
            continue;
        std::vector<LearnedID> candidates;
        std::ranges::copy_if(qualifying, std::back_inserter(candidates),
                             [&](LearnedID id) { return !pet.hasLearned(id); });
        // Pets with nothing new to learn leave before the roll, so they take no draw from the
        // "learned" stream.
        if (candidates.empty()) continue;
        const auto picked = brain.roll("learned", [&](core::PCG32& g) -> std::optional<LearnedID> {
            // A miss changes nothing on the pet, not even `lastLearnedDay`, so it may try again at
            // the next evaluation.
            if (g.unit() >= learnOdds) return std::nullopt;
            return g.pick(candidates);
        });
        if (!picked) continue;
        Pet& learner = household.zida[i];
        const LearnedTrait trait{*picked, household.day};
        learner.learned.push_back(trait);
        learner.lastLearnedDay = household.day;
        // Adds a like only if the pet does not have it yet, so the list gains no duplicate.
        const auto like = [&](const char* text) {
            if (std::ranges::find(learner.likes, text) == learner.likes.end())
                learner.likes.emplace_back(text);
        };
        if (*picked == LearnedID::quietNights) like("quiet after 10pm");
        if (*picked == LearnedID::darkModeFan) like("dark mode");
        const core::Uuid id = learner.id;
        events.push_back(event::Learned{id, trait});
        // The Learned event is already queued, so it precedes the memory's event, which follows
        // only if `remember` returned a memory.
        if (auto memory = brain.remember(id, MemoryKind::learned, {id}, "Learned from you: {trait}.",
                                         {{"trait", std::string(englishLabel(*picked))}}, 0.3))
            events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
    }
    return events;
}

} // namespace kobble::brain::activity
