// The one place a case's closing fields are written, and making two pets up after a case.
#include "brain/justice/CaseSteps.hpp"
#include "brain/justice/Justice.hpp"

#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace kobble::brain::justice {

namespace steps {

std::string petRef(const core::Uuid& pet) { return "pet:" + pet.text(); }

std::map<std::string, std::string> pairParams(const core::Uuid& reporter, const core::Uuid& accused) {
    return {{"a", petRef(reporter)}, {"b", petRef(accused)}};
}

void remember(Brain& brain, BrainEvents& events, const core::Uuid& owner, MemoryKind kind,
              std::vector<core::Uuid> actors, std::string text, std::map<std::string, std::string> params,
              double salience, bool grudge) {
    // The event is built only from a memory the brain returned, and takes it over by move.
    if (auto memory = brain.remember(owner, kind, std::move(actors), std::move(text), std::move(params), salience,
                                     grudge))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

// Takes the second list by value, so its elements can be moved out without touching a list the
// caller still holds.
void append(BrainEvents& events, BrainEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// from_chars takes a minus sign but no leading space or plus. "12" gives 12; an empty text or a
// number too large for int sets an error.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12a" parses as 12 but stops before the "a".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace steps

// Writes the closing fields of the case at this position in the household's list. An index out of
// range changes nothing and returns no events, which looks the same to the caller as a silent
// close.
BrainEvents closeCase(Brain& brain, std::size_t index, CaseStatus status, std::optional<CaseDecider> by,
                      bool announce) {
    auto& list = brain.household.cases;
    if (!list || index >= list->size()) return {};
    PetCase& closed = (*list)[index];
    closed.status = status;
    closed.decidedBy = by;
    closed.decidedAt = brain.now();
    closed.closedDay = brain.household.day;
    if (!announce) return {};
    // The event carries the case as it stands here, so it must be built after the fields above are
    // set.
    return {BrainEvent{event::CaseDecided{closed}}};
}

// Affinity is kept per direction, so the warmth is applied from a to b and from b to a. The
// grudges are cleared next, and then both pets get a memory of making up, naming the other.
BrainEvents makeUpAfterCase(Brain& brain, const core::Uuid& a, const core::Uuid& b, double warmth) {
    BrainEvents events = brain.changeAffinity(a, b, warmth);
    steps::append(events, brain.changeAffinity(b, a, warmth));
    clearGrudges(brain, a, b);
    for (const auto& [owner, other] : {std::pair{a, b}, std::pair{b, a}})
        steps::remember(brain, events, owner, MemoryKind::makeUp, {owner, other}, "Made up with {other}.",
                        {{"other", steps::petRef(other)}}, 0.45);
    return events;
}

// Works in both directions: drops the topic of the two bonds and marks matching grudges resolved.
// The memories themselves stay in the list.
void clearGrudges(Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    for (Relationship& bond : brain.household.relationships)
        if ((bond.from == a && bond.to == b) || (bond.from == b && bond.to == a)) bond.topic.reset();
    const auto names = [](const Memory& memory, const core::Uuid& pet) {
        return std::ranges::find(memory.actors, pet) != memory.actors.end();
    };
    for (Memory& memory : brain.household.memories) {
        if (!memory.isGrudge || memory.resolved) continue;
        // The owner must be one of the pair and the actors must name the other, so a grudge that a
        // holds against a third pet alone stays open.
        if ((memory.owner == a && names(memory, b)) || (memory.owner == b && names(memory, a))) memory.resolved = true;
    }
}

} // namespace kobble::brain::justice
