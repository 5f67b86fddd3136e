/*
 * Gathers what a prompt may say about one pet from the simulation's state into plain strings.
 * `from` reads traits, memories and bonds in turn, leaves out the memory kinds and bonds that are
 * not for telling, and hands the lists to `make`, which enforces the memory limit and moves
 * everything into the result.
 */
#include "dialogue/PetPromptFacts.hpp"

#include "brain/mind/Brain.hpp"
#include "core/Kind.hpp"
#include "core/Mood.hpp"

#include <algorithm>
#include <array>

namespace kobble::dialogue {
namespace {

using brain::MemoryKind;

// What a pet may bring up: its scrapes, loves and good turns, not its chores.
constexpr std::array kTellableMemories{MemoryKind::fight,      MemoryKind::heist, MemoryKind::crush, MemoryKind::napPile,
                                       MemoryKind::makeUp,     MemoryKind::peacemaker, MemoryKind::prank, MemoryKind::gift,
                                       MemoryKind::beef,       MemoryKind::groupHang, MemoryKind::staredown};

std::optional<std::string> bondPhrase(const brain::Brain& brain, const core::Uuid& pet, const brain::Pet& other) {
    // A crush outranks the label, so a pet with a crush on a friend mentions only the crush. The
    // lookup runs from `pet` to `other` and may find no relationship, hence the pointer test.
    if (const brain::Relationship* towards = brain.household.relationship(pet, other.id); towards && towards->crush)
        return "has a crush on " + other.name;
    switch (brain.label(pet, other.id)) {
    case brain::RelationshipLabel::besties: return "besties with " + other.name;
    case brain::RelationshipLabel::friends: return "friends with " + other.name;
    case brain::RelationshipLabel::neutral: return std::nullopt;
    case brain::RelationshipLabel::tension: return "some tension with " + other.name;
    case brain::RelationshipLabel::beef: return "a beef with " + other.name;
    }
    // Reached only by a value outside the enumerators above.
    return std::nullopt;
}

} // namespace

PetPromptFacts PetPromptFacts::make(core::Uuid petID, std::string name, std::string kind, std::vector<std::string> traits,
                                    std::string mood, std::vector<std::string> memories,
                                    std::vector<std::string> relationships) {
    // Cuts from the end, so a caller with too many memories must put the ones to keep first.
    if (memories.size() > mostMemories) memories.resize(mostMemories);
    return {petID, std::move(name), std::move(kind), std::move(traits), std::move(mood), std::move(memories),
            std::move(relationships)};
}

PetPromptFacts PetPromptFacts::from(const brain::Pet& pet, const brain::Brain& brain, const brain::DisplayLocale& locale,
                                    const content::Translations& petTexts) {
    std::vector<std::string> traits;
    // Without a trait catalog the stored trait goes in as it is.
    for (const std::string& trait : pet.traits) traits.push_back(brain.traits ? brain.traits->label(trait) : trait);
    const brain::PetNames names = brain.household.names();
    std::vector<std::string> memories;
    for (const brain::Memory& memory : brain.memories(pet.id)) {
        // The limit counts tellable memories only, so skipped kinds take no place, and the loop
        // ends as soon as it is reached.
        if (memories.size() == mostMemories) break;
        if (std::ranges::find(kTellableMemories, memory.kind) != kTellableMemories.end())
            memories.push_back(memory.render(names, locale, petTexts));
    }
    std::vector<std::string> bonds;
    for (const brain::Pet& other : brain.household.presentZida())
        if (other.id != pet.id)
            if (auto phrase = bondPhrase(brain, pet.id, other)) bonds.push_back(std::move(*phrase));
    // The enumerator's value serves as the index, so the id lists must keep the order of `Kind`
    // and `Mood`.
    return make(pet.id, pet.name, std::string(core::EnumIds<core::Kind>::ids[std::size_t(pet.kind)]), std::move(traits),
                std::string(core::EnumIds<core::Mood>::ids[std::size_t(pet.mood)]), std::move(memories), std::move(bonds));
}

} // namespace kobble::dialogue
