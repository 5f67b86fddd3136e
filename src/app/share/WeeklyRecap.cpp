/*
 * Counts a household's last seven pet days into a recap and picks up to three awards. Memories are
 * first narrowed to the week, then merged into distinct events, and the same lists give both the
 * totals and the award winners. Crushes and the couple come from the present relationships
 * instead, whatever the week. The date line is worked out separately from the wall clock and
 * handed in by the caller.
 */
#include "app/share/WeeklyRecap.hpp"

#include "app/dates/CivilDay.hpp"
#include "content/text/Localization.hpp"

#include <QDate>
#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

namespace kobble::app {
namespace {

using brain::Memory;
using brain::MemoryKind;

// Includes today, which is why the dates below go back six days and not seven.
constexpr int kWeekDays = 7;

bool inWeek(const brain::Household& household, int day) {
    // On day 10, day 4 gives 6 and is in, while day 3 gives 7 and is out.
    return household.day - day < kWeekDays;
}

// The first actor is credited with the event; a memory without actors falls to the pet that owns
// it.
core::Uuid leaderOf(const Memory& memory) {
    return memory.actors.empty() ? memory.owner : memory.actors.front();
}

// The week's memories of these kinds, an event several pets remember counted once.
std::vector<const Memory*> distinct(const std::vector<const Memory*>& week,
                                    std::initializer_list<MemoryKind> kinds) {
    // Actors are compared as sets, so two pets listing the same actors in another order still
    // share one event. The kind is not compared: when two kinds are asked for together, a make-up
    // and a peacemaker memory with equal day, text and actors count once.
    const auto sameEvent = [](const Memory& a, const Memory& b) {
        return a.day == b.day && a.templateText == b.templateText &&
               std::set(a.actors.begin(), a.actors.end()) == std::set(b.actors.begin(), b.actors.end());
    };
    // The first memory of an event stays, so its first actor is the one credited later.
    std::vector<const Memory*> kept;
    for (const Memory* memory : week) {
        if (std::ranges::find(kinds, memory->kind) == kinds.end()) continue;
        if (std::ranges::any_of(kept, [&](const Memory* k) { return sameEvent(*k, *memory); })) continue;
        kept.push_back(memory);
    }
    return kept;
}

// The leader with the most memories, the first met among equals, when it is still a pet here.
std::optional<std::pair<const brain::Pet*, int>> topLeader(const brain::Household& household,
                                                           const std::vector<const Memory*>& memories) {
    // A list in order of first meeting, not a map, because the order decides ties: with counts 2,
    // 3 and 3 the second leader wins.
    std::vector<std::pair<core::Uuid, int>> counts;
    for (const Memory* memory : memories) {
        const core::Uuid leader = leaderOf(*memory);
        const auto found = std::ranges::find(counts, leader, &std::pair<core::Uuid, int>::first);
        if (found == counts.end())
            counts.emplace_back(leader, 1);
        else
            ++found->second;
    }
    const auto best = std::ranges::max_element(counts, std::less<>(), &std::pair<core::Uuid, int>::second);
    // max_element keeps the first of equals.
    if (best == counts.end()) return std::nullopt;
    // When the winner has left the household there is no award, rather than one for the runner-up.
    const brain::Pet* pet = household.pet(best->first);
    if (!pet) return std::nullopt;
    return std::pair(pet, best->second);
}

share::WeeklyRecapData::Award award(const ShareReads& reads, const brain::Pet& pet, core::Mood mood,
                                    std::string text) {
    return {.look = reads.lookFor(pet), .mood = mood, .text = std::move(text)};
}

// Prefers the pet that led the most peacemaking events. When that gives nobody, the present pet
// with the highest trust takes the award under another text, so it is absent only when no pet is
// present either.
std::optional<share::WeeklyRecapData::Award> mvp(const ShareReads& reads,
                                                 const std::vector<const Memory*>& peace) {
    if (const auto top = topLeader(reads.household(), peace))
        return award(reads, *top->first, core::Mood::happy,
                     content::L("{name} kept the peace {count, plural, one {once} other {# times}}",
                                {{"name", top->first->name}, {"count", std::to_string(top->second)}}));
    // Holds a pet of its own, because the list being walked ends with the loop. The strict
    // comparison keeps the earlier pet when trust is equal.
    std::optional<brain::Pet> trusted;
    for (brain::Pet& pet : reads.household().presentZida())
        if (!trusted || pet.trust > trusted->trust) trusted = std::move(pet);
    if (!trusted) return std::nullopt;
    return award(reads, *trusted, core::Mood::happy,
                 content::L("{name} trusts you most", {{"name", trusted->name}}));
}

// Has no fallback, unlike the peace award: a week without heists has no villain.
std::optional<share::WeeklyRecapData::Award> villain(const ShareReads& reads,
                                                     const std::vector<const Memory*>& heists) {
    const auto top = topLeader(reads.household(), heists);
    if (!top) return std::nullopt;
    return award(reads, *top->first, core::Mood::sus,
                 content::L("{name} pulled {count, plural, one {# heist} other {# heists}}",
                            {{"name", top->first->name}, {"count", std::to_string(top->second)}}));
}

// Takes the first relationship with a crush in the household's order. The look is that of the pet
// who has the crush, and both pets must still be in the household.
std::optional<share::WeeklyRecapData::Award> couple(const ShareReads& reads) {
    const auto& household = reads.household();
    const auto crush = std::ranges::find_if(household.relationships, &brain::Relationship::crush);
    if (crush == household.relationships.end()) return std::nullopt;
    const brain::Pet* from = household.pet(crush->from);
    const brain::Pet* to = household.pet(crush->to);
    if (!from || !to) return std::nullopt;
    const content::TextValues pair{{"a", from->name}, {"b", to->name}};
    const auto label = reads.brain.label(from->id, to->id);
    // The label is asked from the crushing pet towards the other. Tension or beef adds the remark;
    // with any other label, or none, the two names stand alone.
    const bool complicated = label == brain::RelationshipLabel::tension || label == brain::RelationshipLabel::beef;
    return award(reads, *from, core::Mood::love,
                 complicated ? content::L("{a} + {b} (it's complicated)", pair) : from->name + " + " + to->name);
}

} // namespace

share::WeeklyRecapData weeklyRecapData(const ShareReads& reads, bool showLink, std::string dateRange) {
    const auto& household = reads.household();
    // Points into the household's own memories, so the household must not change until the recap
    // is built.
    std::vector<const Memory*> week;
    for (const Memory& memory : household.memories)
        if (inWeek(household, memory.day)) week.push_back(&memory);
    const auto heists = distinct(week, {MemoryKind::heist});
    // Used for the award only. The make-ups below are counted afresh over both kinds, so
    // peacemaking events are part of that total as well.
    const auto peace = distinct(week, {MemoryKind::peacemaker});
    return {
        .dateRange = std::move(dateRange),
        .fights = static_cast<int>(
            std::ranges::count_if(household.log,
                                  [&](const brain::InteractionRecord& record) {
                                      // Only the end of a fight counts, so one still running is
                                      // not in the total and each `fightEnd` record adds one.
                                      return record.kind == brain::InteractionRecord::Kind::fightEnd &&
                                             inWeek(household, record.day);
                                  })),
        .heists = static_cast<int>(heists.size()),
        .crushes =
            static_cast<int>(std::ranges::count_if(household.relationships, &brain::Relationship::crush)),
        .makeUps = static_cast<int>(distinct(week, {MemoryKind::makeUp, MemoryKind::peacemaker}).size()),
        .mvp = mvp(reads, peace),
        .villain = villain(reads, heists),
        .couple = couple(reads),
        .domain = reads.domain.value_or(""),
        .showLink = reads.linkShown(showLink),
    };
}

// Uses calendar days, not pet days: the household's day counter plays no part here.
std::string weekDates(core::Date now, const core::Calendar& calendar, const QLocale& locale) {
    const auto qDate = [&](core::Date date) {
        const CivilDay day = CivilDay::local(date, calendar);
        return QDate(day.year, day.month, day.day);
    };
    // For Mar 9 this gives Mar 3. If the calendar cannot step back, the range starts at today and
    // reads "Mar 9 – 9".
    const core::Date start = calendar.addingDays(now, -(kWeekDays - 1)).value_or(now);
    return (locale.toString(qDate(start), QStringLiteral("MMM d")) + QStringLiteral(" – ") +
            locale.toString(qDate(now), QStringLiteral("d")))
        .toStdString();
}

} // namespace kobble::app
