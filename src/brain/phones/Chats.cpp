// Four small dramas between two pets on their phones: a message sent to the very pet it was about,
// a message left on read, a direct message to a crush, and a call picked up or declined. Each check
// is asked by whoever schedules the drama; the operations don't ask it again.
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"
#include "brain/phones/PhonesEvents.hpp"

#include <algorithm>

namespace kobble::brain::phones {

namespace {

// Also refuses a pet paired with itself, so the operations below can rely on two different pets of
// the household.
bool bothExist(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    return a != b && brain.household.pet(a) && brain.household.pet(b);
}

// The keys are the placeholder names used in the memory texts, such as a for {a}. If a key is
// given twice, the first pet stays.
std::map<std::string, std::string> petParams(std::initializer_list<std::pair<const char*, core::Uuid>> pets) {
    std::map<std::string, std::string> params;
    for (const auto& [key, pet] : pets) params.emplace(key, Memory::petParam(pet));
    return params;
}

// Files the note in the phones' history and reports a copy of it as an event. Without phones it
// does neither, and the rest of the drama still stands.
void noteChat(Brain& brain, BrainEvents& events, ChatNoteKind kind, const core::Uuid& pet, const core::Uuid& other,
              std::optional<core::Uuid> subject) {
    if (!zidaHavePhones(brain)) return;
    const ChatNote note{.id = brain.newID(), .kind = kind, .day = brain.household.day, .at = brain.now(),
                        .pet = pet, .other = other, .subject = subject};
    auto& notes = storedPhones(brain).notes;
    notes.push_back(note);
    // New notes go to the back, so trimming from the front drops the oldest and keeps the one just
    // added.
    if (notes.size() > notesKept) notes.erase(notes.begin(), notes.end() - static_cast<std::ptrdiff_t>(notesKept));
    events.push_back(event::ChatNote{note});
}

} // namespace

bool canSendWrongChat(const Brain& brain, const core::Uuid& sender, const core::Uuid& intended,
                      const core::Uuid& subject) {
    if (sender == intended || sender == subject || intended == subject || !zidaHavePhones(brain)) return false;
    // The message ends up with the subject, so a block between sender and subject rules the mix-up
    // out.
    if (isBlocked(brain, sender, subject)) return false;
    // A pet with no relationship to the subject counts as 0 and may still send it. Above 5 the
    // sender is too fond of the subject to talk behind its back.
    if (affinity(brain, sender, subject).value_or(0) > 5) return false;
    // The sender needs something to tell about the subject.
    return canGossip(brain, sender, intended, subject);
}

BrainEvents wrongChat(Brain& brain, const core::Uuid& sender, const core::Uuid& intended, const core::Uuid& subject) {
    // Together the three tests guarantee three different pets that all exist.
    if (!bothExist(brain, sender, intended) || !bothExist(brain, sender, subject) || intended == subject) return {};
    // All three memories share this order with the sender in front. Code that reads only the first
    // actor of a memory, such as leadFromMemory, depends on who stands there.
    const std::vector<core::Uuid> actors{sender, intended, subject};
    const auto params = petParams({{"a", sender}, {"b", intended}, {"c", subject}});
    BrainEvents events = brain.grievance(subject, sender, -6);
    append(events, simmers::fume(brain, sender, Simmer::Style::sulk, subject, 15, false));
    append(events, simmers::fume(brain, subject, Simmer::Style::cross, sender, 30, false));
    remember(brain, events, subject, MemoryKind::phone, actors, "{a} sent me a message about me by mistake.", params,
             0.6, true);
    remember(brain, events, sender, MemoryKind::phone, actors, "Sent the wrong chat to {c}. NO.", params, 0.5);
    remember(brain, events, intended, MemoryKind::phone, actors, "{a} messaged {c} instead of me. Awkward.", params,
             0.3);
    // The note is filed before the possible block, so its event precedes the block's. The bonus of
    // 1.5 passed to maybeBlock turns a base chance of 0.3 into 0.45.
    noteChat(brain, events, ChatNoteKind::wrongChat, sender, intended, subject);
    // The embarrassed subject may block the sender.
    append(events, maybeBlock(brain, subject, sender, 1.5));
    return events;
}

bool canLeaveOnRead(const Brain& brain, const core::Uuid& sender, const core::Uuid& reader) {
    if (sender == reader || !zidaHavePhones(brain) || isBlocked(brain, sender, reader)) return false;
    const Pet* pet = brain.household.pet(reader);
    if (!pet) return false;
    // The reader must like the sender at least 15 less than it is liked. If the sender feels 30, a
    // reader at 15 qualifies and one at 16 does not. Missing relationships count as 0.
    const double readerLikes = affinity(brain, reader, sender).value_or(0);
    const double limit = affinity(brain, sender, reader).value_or(0) - 15;
    if (readerLikes <= limit) return true;
    // Read again without the default, because an independent pet may ignore a stranger as well as
    // anyone it likes less than 20.
    const std::optional<double> toSender = affinity(brain, reader, sender);
    return pet->has("independent") && (!toSender || *toSender < 20);
}

// Also serves as the cold ending of directMessage. The hurt is all on the sender's side: it gets
// the grievance and the sulk, and the reader only a fainter memory.
BrainEvents leftOnRead(Brain& brain, const core::Uuid& sender, const core::Uuid& reader) {
    if (!bothExist(brain, sender, reader)) return {};
    BrainEvents events = brain.grievance(sender, reader, -3);
    append(events, simmers::fume(brain, sender, Simmer::Style::sulk, reader, 10, false));
    const auto params = petParams({{"a", sender}, {"b", reader}});
    remember(brain, events, sender, MemoryKind::phone, {sender, reader}, "{b} left me on read.", params, 0.4);
    remember(brain, events, reader, MemoryKind::phone, {reader, sender}, "Left {a} on read. Not ready to talk.", params,
             0.25);
    noteChat(brain, events, ChatNoteKind::leftOnRead, sender, reader, std::nullopt);
    return events;
}

// The crush has to be the sender's own; one felt by the receiver doesn't count. The pointer is
// tested before it is read, so a missing relationship gives false.
bool canDirectMessage(const Brain& brain, const core::Uuid& from, const core::Uuid& to) {
    const Relationship* relationship = brain.household.relationship(from, to);
    return zidaHavePhones(brain) && relationship && relationship->crush && !isBlocked(brain, from, to);
}

// A cold reply is handed over whole to leftOnRead, with its grievance and chat note. A warm one
// raises affinity by 4 both ways and files no note.
BrainEvents directMessage(Brain& brain, const core::Uuid& from, const core::Uuid& to, bool warm) {
    if (!bothExist(brain, from, to)) return {};
    if (!warm) return leftOnRead(brain, from, to);
    BrainEvents events = brain.changeAffinity(from, to, 4);
    append(events, brain.changeAffinity(to, from, 4));
    const auto params = petParams({{"a", from}, {"b", to}});
    remember(brain, events, from, MemoryKind::phone, {from, to}, "{b} replied right away. Heart.", params, 0.5);
    remember(brain, events, to, MemoryKind::phone, {to, from}, "{a} messaged me. Smiling.", params, 0.45);

    auto& relationships = brain.household.relationships;
    // Looks at the feelings from the receiver back to the sender, after the warmth above was
    // given. The iterator points into the household, so setting crush through it changes the real
    // relationship.
    const auto back = std::ranges::find_if(relationships, [&](const Relationship& r) { return r.from == to && r.to == from; });
    // Nothing is drawn unless a new crush is possible: the relationship exists, has no crush yet
    // and stands at 30 or more.
    if (back == relationships.end() || back->crush || back->affinity < 30) return events;
    if (draw(brain, "dm.crush") < 0.3) {
        back->crush = true;
        events.push_back(event::CrushStarted{to, from});
    }
    return events;
}

bool canCall(const Brain& brain, const core::Uuid& from, const core::Uuid& to) {
    return zidaHavePhones(brain) && from != to && !isBlocked(brain, from, to);
}

// An answered call warms both pets equally. A declined one hurts only the caller, and more mildly
// than being left on read: -2 against -3.
BrainEvents phoneCall(Brain& brain, const core::Uuid& from, const core::Uuid& to, bool answered) {
    if (!bothExist(brain, from, to)) return {};
    const auto params = petParams({{"a", from}, {"b", to}});
    BrainEvents events;
    if (answered) {
        events = brain.changeAffinity(from, to, 4);
        append(events, brain.changeAffinity(to, from, 4));
        remember(brain, events, from, MemoryKind::talk, {from, to}, "Had a long call with {b}.", params, 0.35);
        remember(brain, events, to, MemoryKind::talk, {to, from}, "Picked up when {a} called. Good talk.", params, 0.35);
    } else {
        events = brain.grievance(from, to, -2);
        append(events, simmers::fume(brain, from, Simmer::Style::sulk, to, 10, false));
        remember(brain, events, from, MemoryKind::phone, {from, to}, "{b} declined my call.", params, 0.4);
        remember(brain, events, to, MemoryKind::phone, {to, from}, "Declined {a}'s call. Not now.", params, 0.25);
    }
    return events;
}

} // namespace kobble::brain::phones
