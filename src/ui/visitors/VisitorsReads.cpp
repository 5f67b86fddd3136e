/*
 * Works out the stray's and the event's texts from the household and the content catalogs, keeping
 * no state between calls. `atTheDoor` comes first: it pairs the visit with its definition, from
 * which `strayHint` takes the pronoun, while `strayLine` and `timeLeft` need only the visit.
 * Spoken lines are picked by the household's day rather than by chance, so a redraw with nothing
 * changed says the same line again.
 */
#include "ui/visitors/VisitorsReads.hpp"

#include "content/text/Localization.hpp"
#include "dialogue/LinePicker.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

namespace kobble::ui::visitors {

namespace {

// The index wraps round the pool in both directions. In C++ `%` keeps the sign of its left side,
// so index -1 in a pool of 3 gives -1, then 2 after adding the size. The empty pool has to leave
// first, since the size is the divisor.
std::optional<std::string> fromPool(const content::LineCatalog& lines, const std::string& key, long index) {
    const auto pool = lines.pools.find(key);
    if (pool == lines.pools.end() || pool->second.empty()) return std::nullopt;
    const auto size = static_cast<long>(pool->second.size());
    return pool->second[static_cast<std::size_t>(((index % size) + size) % size)].text;
}

} // namespace

// The result points into `household` and `strays`, so it holds only while both live and stay
// unchanged.
std::optional<AtTheDoor> atTheDoor(const brain::Household& household, const content::StrayCatalog& strays) {
    if (!household.stray || household.stray->gone) return std::nullopt;
    const auto found = std::ranges::find(strays.strays, household.stray->strayID, &content::StrayDefinition::id);
    if (found == strays.strays.end()) return std::nullopt;
    return AtTheDoor{&*found, &*household.stray};
}

std::optional<std::string> strayLine(const brain::Household& household, const brain::StrayVisit& visit,
                                     const content::LineCatalog& lines) {
    // Having asked to move in outranks the feeds, so a stray fed three times that has asked speaks
    // from "stray.movein".
    const std::string key = visit.askedToMoveIn ? "stray.movein" : visit.feeds < 1 ? "stray.arrive" : "stray.fed";
    // Adding the feeds moves the line on within a day: on day 10, the first feed gives index 11
    // and the second 12.
    return fromPool(lines, key, static_cast<long>(household.day) + visit.feeds);
}

// Whole sentences for each pronoun: a language words the rest of the sentence by it.
std::string strayHint(const brain::Household& household, const content::StrayDefinition& stray) {
    // A pronoun other than these two gets the "them" wording.
    const bool she = stray.pronoun == "she", he = stray.pronoun == "he";
    std::string hint = content::L(she  ? "Feed her 3 times today and she might move in."
                                  : he ? "Feed him 3 times today and he might move in."
                                       : "Feed them 3 times today and they might move in.");
    const auto pets = household.presentZida();
    const auto sneaky = std::ranges::find_if(pets, [](const brain::Pet& pet) { return pet.has("sneaky"); });
    if (sneaky != pets.end())
        hint += content::L(she  ? " {name} is already suspicious of her."
                           : he ? " {name} is already suspicious of him."
                                : " {name} is already suspicious of them.",
                           {{"name", sneaky->name}});
    return hint;
}

std::string timeLeft(const brain::StrayVisit& visit, core::Date now, const core::Calendar& calendar) {
    // The midnight that ends the arrival's day, which lasts 23 or 25 hours when the clocks change.
    const core::Date end =
        calendar.startOfDay(calendar.addingDays(visit.arrivesAt, 1).value_or(visit.arrivesAt.adding(86400)));
    // Stops at zero once the midnight has passed. With 21,540 seconds left the text reads 5h 59m;
    // seconds are dropped, so the last minute reads 0h 0m.
    const double left = std::max(0.0, end.since(now));
    const auto hours = static_cast<long long>(left / 3600);
    const auto minutes = static_cast<long long>(std::fmod(left, 3600) / 60);
    return content::L("{hours}h {minutes}m left", {{"hours", content::LN(hours)}, {"minutes", content::LN(minutes)}});
}

std::optional<std::string> rehearsalLine(const brain::Household& household,
                                         const episodes::EventCalendar::ActiveEvent& event,
                                         const content::LineCatalog& lines) {
    const auto line = fromPool(lines, "rehearsal.practice", static_cast<long>(household.day));
    if (!line) return std::nullopt;
    const auto& acts = event.event.rehearsals;
    // Zero for an event without acts, which is why `acts.empty()` is tested before the division.
    // With 3 acts, day 7 rehearses the one at index 1.
    const auto count = static_cast<long>(acts.size());
    const std::string act = acts.empty() ? content::LPK("a routine")
                                         : acts[static_cast<std::size_t>(((household.day % count) + count) % count)];
    return dialogue::LinePicker::render(*line, {{"act", act}, {"event", event.shortName()}}, household.names());
}

// The prefix test also takes regional forms such as "de-AT". Lowering by the root locale keeps the
// result the same on every machine; Turkish rules, for one, would turn "I" into a dotless letter.
std::string inSentence(const std::string& name, const std::string& language) {
    if (language.starts_with("de")) return name;
    std::string lowered;
    icu::UnicodeString::fromUTF8(name).toLower(icu::Locale::getRoot()).toUTF8String(lowered);
    return lowered;
}

} // namespace kobble::ui::visitors
