/*
 * Gathers what the model and services know at the moment of asking and turns it into localized
 * sentences about the pets, live scores, reminders and meetings, and also starts shows on request.
 * For pets and calendar, a member function fetches the live data and hands it to a static function
 * that chooses the words from its arguments. Partial answers are collected as lists of sentences
 * and joined at the end, so a part with nothing to say leaves no gap. The engine and the services
 * used here are dereferenced without a check, so they must be set before an answer is asked for.
 */
#include "app/shell/SpokenAnswers.hpp"

#include "app/model/AppModel.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/Services.hpp"
#include "app/shell/SpokenTime.hpp"
#include "app/glue/shows/ShowDayFacts.hpp"
#include "app/glue/shows/ShowDesk.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SnapshotText.hpp"

#include <unicode/listformatter.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kobble::app {

namespace {

using content::L;

// Seconds in 24 hours. The reminder and meeting searches stop there, which is what lets their
// wording choose between today and tomorrow alone.
constexpr double day = 86400;
// The longest wait told in minutes, compared after rounding: 5369 seconds rounds to 89 and is told
// as minutes, 5370 rounds to 90 and gets the clock time alone.
constexpr long long minutesTold = 89;

// Empty sentences are skipped before the space is added, so they leave no double space; an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& sentences) {
    std::string out;
    for (const auto& sentence : sentences) {
        if (sentence.empty()) continue;
        if (!out.empty()) out += ' ';
        out += sentence;
    }
    return out;
}

// Beat texts may bring their own closing mark: "Really?" stays as it is, "Momo sleeps" gets a full
// stop. Empty text stays empty so that joined() can drop it.
std::string withStop(std::string text) {
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?') text += '.';
    return text;
}

// ICU supplies the separators and the word for "and" that the locale uses. It works on UTF-16,
// hence the conversion both ways. If no formatter can be created, the result is an empty string.
std::string andList(const std::vector<std::string>& items, const brain::DisplayLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> format(icu::ListFormatter::createInstance(
        icu::Locale(locale.id.c_str()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    std::vector<icu::UnicodeString> texts;
    for (const auto& item : items) texts.push_back(icu::UnicodeString::fromUTF8(item));
    icu::UnicodeString out;
    if (format) format->format(texts.data(), static_cast<int32_t>(texts.size()), out, status);
    std::string text;
    out.toUTF8String(text);
    return text;
}

// A sample episode counts as no episode. Otherwise the title comes first and then at most
// beatsTold beats, all filled in with the same names.
std::vector<std::string> episodeSentences(const brain::Household& household,
                                          const std::optional<episodes::Episode>& last) {
    if (!last || last->isSample) {
        return {L("There's no episode yet. The pets write a new one each morning.")};
    }
    const auto names = last->names(household.names());
    std::vector<std::string> sentences{last->title(names) + "."};
    const auto beats = std::min(last->beats.size(), SpokenAnswers::beatsTold);
    for (std::size_t i = 0; i < beats; ++i) sentences.push_back(withStop(last->beats[i].text(names)));
    return sentences;
}

} // namespace

// Two values from the model's draws seed a separate generator, so shows asked for here then draw
// from their own sequence. The services are held by reference and must outlive this object.
SpokenAnswers::SpokenAnswers(AppModel& model, const Services& services, brain::DisplayLocale locale)
    : model_(model), services_(services), locale_(std::move(locale)),
      showDraws_(core::PCG32::seeded(model.doors().draws.next(), model.doors().draws.next())) {}

// The facts are collected afresh for each request, since the signals, headlines and time may have
// changed since the last one. ShowDesk decides whether the show can start, and its sentence or
// refusal is passed on unchanged.
std::expected<std::string, std::string> SpokenAnswers::startShow(std::string_view id, bool full, double speed) {
    const auto snapshot = services_.hub->snapshot();
    const brain::ShowFacts facts =
        showDayFacts({snapshot, household(), model_.settings().learnHistory, model_.clock()->now(),
                      locale_.calendar, services_.helpers->dayHeadlines()});
    return ShowDesk::start(household(), model_.content().shows, services_.stageHooks->shows(), showDraws_, id,
                           full, speed, facts);
}

std::string SpokenAnswers::recentShows() const { return ShowDesk::recent(household(), model_.content().shows); }

// Looked up through the engine on each call instead of being kept, because a change may replace
// the household. For the same reason a caller shouldn't hold the reference across a change.
const brain::Household& SpokenAnswers::household() const { return model_.engine()->brain.household; }

std::string SpokenAnswers::notInHousehold() { return L("That pet isn't in your household."); }

// Status is checked before mood, so a mood is told only for a pet that is out. The full stop is
// left off because petsUpdate() puts several of these clauses into one sentence.
std::string SpokenAnswers::state(const brain::Pet& pet) {
    const content::TextValues name{{"name", pet.name}};
    if (pet.status.is<brain::PetStatus::InBox>()) return L("{name} is at home in their box", name);
    if (pet.status.is<brain::PetStatus::Visiting>()) return L("{name} is visiting a friend", name);
    if (!pet.status.is<brain::PetStatus::Out>()) return L("{name} is at home", name);
    switch (pet.mood) {
    case brain::Mood::neutral:
        return L("{name} is out and about", name);
    case brain::Mood::happy:
        return L("{name} is happy", name);
    case brain::Mood::angry:
        return L("{name} is cross", name);
    case brain::Mood::sad:
        return L("{name} is a bit low", name);
    case brain::Mood::love:
        return L("{name} is smitten", name);
    case brain::Mood::sus:
        return L("{name} is up to something", name);
    }
    // Reached only by a mood value outside the cases above. Without a default label, the compiler
    // can still warn when a new mood has no case.
    return L("{name} is out and about", name);
}

// Strays are left out of both the names and the count. With six pets of the household, four are
// described and the answer ends with "Plus 2 more."
std::string SpokenAnswers::petsUpdate(const brain::Household& household,
                                      const std::optional<episodes::Episode>& last,
                                      const brain::DisplayLocale& locale) {
    auto sentences = episodeSentences(household, last);
    std::vector<const brain::Pet*> pets;
    for (const auto& pet : household.zida) {
        if (!pet.isStray) pets.push_back(&pet);
    }
    // Only the first petsNamed pets are described, so those that are out move to the front before
    // the cut. The stable form keeps the household's order within each group.
    std::ranges::stable_partition(pets, [](const brain::Pet* pet) { return pet->status.is<brain::PetStatus::Out>(); });
    std::vector<std::string> clauses;
    for (std::size_t i = 0; i < std::min(pets.size(), petsNamed); ++i) clauses.push_back(state(*pets[i]));
    if (!clauses.empty()) sentences.push_back(L("Right now: {pets}.", {{"pets", andList(clauses, locale)}}));
    // This check also keeps the unsigned subtraction below from wrapping around.
    if (pets.size() > petsNamed) {
        sentences.push_back(L("Plus {count} more.", {{"count", content::LN(pets.size() - petsNamed)}}));
    }
    return joined(sentences);
}

std::string SpokenAnswers::petsUpdate() const {
    const auto& engine = *model_.engine();
    return petsUpdate(engine.brain.household, engine.lastEpisode(), locale_);
}

// The first case that applies answers: scores switched off, games under way, the next game ahead,
// then nothing on.
std::string SpokenAnswers::score(core::Date now) const {
    const auto& scores = *services_.scores;
    // A catalog with no scores helper and a helper that is turned off get the same sentence.
    if (!model_.content().helpers.helper("scores") || !services_.helpers->isOn("scores")) {
        return L("Live scores are off. Turn them on in the Sports app.");
    }
    if (const auto live = scores.liveGames(now); !live.empty()) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < std::min(live.size(), liveGamesTold); ++i) {
            lines.push_back(live[i].clock ? live[i].scoreline + " (" + *live[i].clock + ")" : live[i].scoreline);
        }
        std::string out;
        // The separator goes between games and the last stop is added on return, so two games read
        // "first (clock). second."
        for (const auto& line : lines) out += (out.empty() ? "" : ". ") + line;
        return out + ".";
    }
    // The first game still ahead is told, in the order upcomingGames() gives. Start times are not
    // compared with each other here, so "next" rests on that order.
    for (const auto& game : scores.upcomingGames()) {
        if (game.start.secondsSince1970 <= now.secondsSince1970) continue;
        return L("No game on right now. {home} play {away} {when}.", {{"home", game.homeName},
                                                                       {"away", game.awayName},
                                                                       {"when", spokenWhen(game.start, now, locale_)}});
    }
    return L("No game on for your teams right now.");
}

std::string SpokenAnswers::signalsSeen() const {
    const auto& hub = *services_.hub;
    return signals::describeSignals(hub.snapshot(), hub.runningKinds());
}

// Without a reminder the calendar answer stands alone, including its sentences for no access and
// for nothing coming up. With a reminder, missing access is still mentioned, but an empty calendar
// is not.
std::string SpokenAnswers::whatsNext(core::Date now) const {
    const auto snapshot = services_.hub->snapshot();
    const auto reminder = nextReminder(services_.helpers->homeGlance().reminders, now, locale_);
    if (!reminder) return nextMeeting(snapshot.events, snapshot.calendarAccess, now, locale_);
    if (snapshot.calendarAccess != signals::PermissionStatus::granted)
        return joined({L("Kobble can't see your calendar yet."), *reminder});
    // Taken directly instead of through nextMeeting(), which would put "Nothing coming up in the
    // next day." right before a reminder that is coming up.
    auto sentences = meetingSentences(snapshot.events, now, locale_);
    sentences.push_back(*reminder);
    return joined(sentences);
}

std::optional<std::string> SpokenAnswers::nextReminder(const std::vector<helpers::HelperState::QuickReminder>& reminders,
                                                       core::Date now, const brain::DisplayLocale& locale) {
    const helpers::HelperState::QuickReminder* next = nullptr;
    const double t = now.secondsSince1970;
    for (const auto& reminder : reminders) {
        const double due = reminder.dueAt.secondsSince1970;
        // There is no lower bound, so an overdue reminder beats a future one: with one due 5
        // minutes ago and one in 10 minutes, the overdue one is told. Of two due at the same time,
        // the first in the list stays.
        if (due < t + day && (!next || due < next->dueAt.secondsSince1970)) next = &reminder;
    }
    if (!next) return std::nullopt;
    // One whose time has passed is still to be told: it waits for a card before it, or the quiet.
    if (next->dueAt.secondsSince1970 <= t)
        return L("A reminder was due at {time}. A pet brings it as soon as it can.",
                 {{"time", spokenTime(next->dueAt, locale)}});
    // The time is ahead from here on, but under 30 seconds rounds to 0, which is raised to 1 below
    // so that the answer never says "in 0 min".
    const auto minutes = std::llround((next->dueAt.secondsSince1970 - t) / 60);
    const content::TextValues time{{"time", spokenTime(next->dueAt, locale)}};
    if (minutes <= minutesTold)
        return L("Your next reminder is at {time}, in {minutes} min.",
                 {{"time", time.at("time")}, {"minutes", content::LN(std::max(1LL, minutes))}});
    // Calendar days decide, not hours: at 23:00, a reminder for 00:45 is 105 minutes off and is
    // told as tomorrow. One for 00:10 is 70 minutes off and has already been told in minutes.
    return locale.calendar.daysBetween(now, next->dueAt) == 0 ? L("Your next reminder is at {time}.", time)
                                                             : L("Your next reminder is tomorrow at {time}.", time);
}

// Access is checked before the events, so that a calendar Kobble can't read isn't reported as an
// empty day.
std::string SpokenAnswers::nextMeeting(const std::vector<signals::CalendarEvent>& events,
                                       signals::PermissionStatus access, core::Date now,
                                       const brain::DisplayLocale& locale) {
    if (access != signals::PermissionStatus::granted) return L("Kobble can't see your calendar yet.");
    const auto sentences = meetingSentences(events, now, locale);
    if (sentences.empty()) return L("Nothing coming up in the next day.");
    return joined(sentences);
}

// One pass finds both the meeting under way and the next one. Either may be missing, and the list
// is empty when both are; the callers decide what to say then.
std::vector<std::string> SpokenAnswers::meetingSentences(const std::vector<signals::CalendarEvent>& events,
                                                         core::Date now, const brain::DisplayLocale& locale) {
    const signals::CalendarEvent* current = nullptr;
    const signals::CalendarEvent* next = nullptr;
    const double t = now.secondsSince1970;
    for (const auto& event : events) {
        // Entries that don't claim the user's time are passed over: all-day ones, those marked
        // free and those declined.
        if (event.isAllDay || event.isFree || event.declined) continue;
        const double start = event.start.secondsSince1970;
        // A meeting includes its start but not its end, and the next one must start strictly
        // later, so no event is both. Of overlapping meetings the latest end wins: at 10:45, with
        // 10:00 to 11:00 and 10:30 to 11:30, the user is busy until 11:30.
        if (start <= t && event.end.secondsSince1970 > t &&
            (!current || event.end.secondsSince1970 > current->end.secondsSince1970)) {
            current = &event;
        }
        if (start > t && start < t + day && (!next || start < next->start.secondsSince1970)) next = &event;
    }
    std::vector<std::string> sentences;
    if (current) {
        sentences.push_back(L("You're in a meeting until {time}.", {{"time", spokenTime(current->end, locale)}}));
    }
    if (next) {
        const auto minutes = std::llround((next->start.secondsSince1970 - t) / 60);
        const content::TextValues time{{"time", spokenTime(next->start, locale)}};
        if (minutes > minutesTold) {
            sentences.push_back(locale.calendar.daysBetween(now, next->start) == 0
                                    ? L("Your next meeting is at {time}.", time)
                                    : L("Your next meeting is tomorrow at {time}.", time));
        } else {
            sentences.push_back(L("Your next meeting starts at {time}, in {minutes} min.",
                                  {{"time", time.at("time")}, {"minutes", content::LN(std::max(1LL, minutes))}}));
        }
    }
    return sentences;
}

} // namespace kobble::app
