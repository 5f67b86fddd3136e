/*
 * Builds what a pet sees on its phone from the household's memories and phone state, without
 * changing either. Calls and part of the direct chats are not stored as such: they are recognised
 * by the exact template text of the pet's memories, so those texts must stay equal to the ones the
 * memories are made with. Group chats and the remaining direct lines come from chat notes. Threads
 * and calls are sorted newest first, while the lines inside a direct thread run oldest first.
 */
#include "brain/phones/PhoneViews.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/life/group/PhoneTexts.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/text/Localizer.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace kobble::brain::phones {

namespace {

// The memories of the chats that become lines of a direct thread.
constexpr std::array<std::string_view, 7> chatTemplates{
    "{b} replied right away. Heart.",
    "{a} messaged me. Smiling.",
    "{b} left me on read.",
    "Left {a} on read. Not ready to talk.",
    "{a} sent me a message about me by mistake.",
    "Sent the wrong chat to {c}. NO.",
    "{a} messaged {c} instead of me. Awkward.",
};

// Tells how a memory reads as a call: its kind and text must both match, and the two flags are
// then copied into the log entry.
struct CallTemplate {
    MemoryKind kind;
    std::string_view templateText;
    bool outgoing;
    bool answered;
};

constexpr std::array<CallTemplate, 4> callTemplates{{
    {MemoryKind::phone, "{b} declined my call.", true, false},
    {MemoryKind::phone, "Declined {a}'s call. Not now.", false, false},
    {MemoryKind::talk, "Had a long call with {b}.", true, true},
    {MemoryKind::talk, "Picked up when {a} called. Good talk.", false, true},
}};

// The first actor that is not the viewing pet.
std::optional<core::Uuid> partnerIn(const Memory& memory, const core::Uuid& pet) {
    // The order of the actors matters when a memory has more than two: the first one besides the
    // viewer becomes the partner.
    const auto other = std::ranges::find_if(memory.actors, [&](const core::Uuid& id) { return id != pet; });
    if (other == memory.actors.end()) return std::nullopt;
    return *other;
}

// Strictly later, so equal times count as equal and the stable sorts keep their earlier order.
bool laterFirst(const core::Date& a, const core::Date& b) {
    return a.secondsSince1970 > b.secondsSince1970;
}

} // namespace

// Takes the last line as the newest, so lines have to be in time order before threads are sorted
// by this. A thread without lines ends up behind those that have some.
core::Date ChatThread::updated() const {
    // Far before any pet had a phone.
    return lines.empty() ? core::Date{-62135596800.0} : lines.back().at;
}

// The log is rebuilt from the pet's own memories at each call, so a call disappears from it once
// its memory is gone. Caller and called pet each need their own memory to see it.
std::vector<CallLogEntry> callLog(const Brain& brain, const core::Uuid& pet) {
    std::vector<CallLogEntry> calls;
    for (const Memory& memory : brain.household.memories) {
        if (memory.owner != pet) continue;
        const auto other = partnerIn(memory, pet);
        const auto call = std::ranges::find_if(callTemplates, [&](const CallTemplate& c) {
            return c.kind == memory.kind && c.templateText == memory.templateText;
        });
        // A memory that is no call, or that names nobody but the viewer, is skipped.
        if (!other || call == callTemplates.end()) continue;
        calls.push_back({memory.id, *other, call->outgoing, call->answered, memory.day, memory.at});
    }
    std::ranges::stable_sort(calls, laterFirst, &CallLogEntry::at);
    return calls;
}

std::vector<ChatThread> chatThreads(const Brain& brain, const core::Uuid& pet, const DisplayLocale& locale) {
    const PetNames names = brain.household.names();
    const PhoneState state = phones(brain);
    std::vector<ChatThread> threads;

    // The crew's chat is added even when no note belongs to it, so a crew member always has the
    // thread.
    if (const std::optional<Crew> crew = group::crew(brain, pet)) {
        ChatThread chat{"group-" + crew->id.text(), ChatThread::Group{crew->name}, {}};
        for (const ChatNote& note : state.notes)
            if (note.crew == crew->name) chat.lines.push_back({note.id, noteText(note, names), note.at});
        threads.push_back(std::move(chat));
    }

    // Notes come before memories at the same time, so they are collected first and sorted stably.
    std::map<core::Uuid, std::vector<ChatLine>> direct;
    // The map is ordered by id, so this list keeps the order in which partners first appear. That
    // order decides between threads updated at the same time.
    std::vector<core::Uuid> partners;
    const auto addLine = [&](const core::Uuid& partner, ChatLine line) {
        auto& lines = direct[partner];
        // The list is empty only on a partner's first line, since a line is added right after, so
        // no partner is entered twice.
        if (lines.empty()) partners.push_back(partner);
        lines.push_back(std::move(line));
    };
    for (const ChatNote& note : state.notes) {
        if (note.crew) continue;
        if (note.pet != pet && note.other != pet && note.subject != pet) continue;
        std::optional<core::Uuid> partner;
        // The writer comes first, then the other pet, then the subject. For a note by A to B about
        // C, A finds it under B, while B and C both find it under A.
        for (const auto& id : {std::optional(note.pet), note.other, note.subject})
            if (id && *id != pet) {
                partner = id;
                break;
            }
        if (partner) addLine(*partner, {note.id, noteText(note, names), note.at});
    }
    const content::Translations& petTexts = *content::Localizer::zida();
    for (const Memory& memory : brain.household.memories) {
        if (memory.owner != pet || memory.kind != MemoryKind::phone) continue;
        // Declined calls are phone memories too; their texts are not among the chat templates, so
        // they stay out of the threads.
        if (std::ranges::find(chatTemplates, memory.templateText) == chatTemplates.end()) continue;
        if (const auto partner = partnerIn(memory, pet))
            addLine(*partner, {memory.id, memory.render(names, locale, petTexts), memory.at});
    }
    for (const core::Uuid& partner : partners) {
        // Each partner is listed once, so its lines can be moved out of the map.
        std::vector<ChatLine> lines = std::move(direct[partner]);
        // Notes and memories were collected one after the other and have to be merged by time,
        // also because updated() reads the last line.
        std::ranges::stable_sort(lines, [](const core::Date& a, const core::Date& b) {
            return a.secondsSince1970 < b.secondsSince1970;
        }, &ChatLine::at);
        threads.push_back({"direct-" + partner.text(), ChatThread::Direct{partner}, std::move(lines)});
    }
    std::ranges::stable_sort(threads, laterFirst, &ChatThread::updated);
    return threads;
}

std::vector<PhoneContact> phoneContacts(const Brain& brain, const core::Uuid& pet) {
    const std::optional<Crew> ownCrew = group::crew(brain, pet);
    std::vector<PhoneContact> contacts;
    for (const Pet& other : brain.household.zida) {
        // Strays never appear as contacts, nor does the pet itself.
        if (other.id == pet || other.isStray) continue;
        PhoneContact contact{.pet = other.id, .label = brain.label(pet, other.id)};
        if (const Relationship* relationship = brain.household.relationship(pet, other.id))
            contact.crush = relationship->crush;
        if (const auto held = block(brain, pet, other.id)) {
            contact.blocked = true;
            contact.blockedUntil = held->until;
        }
        const std::optional<Crew> theirs = group::crew(brain, other.id);
        // The crew is filled in only when both pets belong to the same one; a contact in another
        // crew shows none.
        if (theirs && ownCrew && theirs->id == ownCrew->id) contact.crew = theirs->name;
        contacts.push_back(std::move(contact));
    }
    return contacts;
}

std::vector<Post> selfies(const Brain& brain, const core::Uuid& pet) {
    std::vector<Post> own;
    for (const Post& post : feed(brain))
        if (post.author == pet && post.kind == PostKind::selfie && !post.removed) own.push_back(post);
    return own;
}

std::vector<Post> timeline(const Brain& brain, const core::Uuid& pet) {
    std::vector<Post> shown;
    for (const Post& post : feed(brain))
        if (post.author == pet || !isBlocked(brain, pet, post.author)) shown.push_back(post);
    return shown;
}

std::vector<TaxRecord> taxHistory(const Brain& brain, const core::Uuid& pet) {
    std::vector<TaxRecord> history;
    if (!brain.household.phones) return history;
    const auto& tax = brain.household.phones->tax;
    // Read from the back, so the record added last comes first. A pet sees visits to itself and
    // those it informed on.
    for (auto record = tax.rbegin(); record != tax.rend(); ++record)
        if (record->pet == pet || record->informant == pet) history.push_back(*record);
    return history;
}

// Who pays depends on the outcome: the visited pet when it owes, the informant when the tip
// backfires. A pet that owed 5 and had a tip of 3 backfire has paid 8; a visit it informed on that
// ended in owing adds nothing for it.
int crumbsPaid(const Brain& brain, const core::Uuid& pet) {
    int paid = 0;
    for (const TaxRecord& record : taxHistory(brain, pet)) {
        const bool owed = record.pet == pet && record.outcome == TaxOutcome::owes;
        const bool backfired = record.informant == pet && record.outcome == TaxOutcome::backfired;
        if (owed || backfired) paid += record.crumbs;
    }
    return paid;
}

} // namespace kobble::brain::phones
