/*
 * Builds a new pet and places it in the household. One way draws traits and tastes from the kind's
 * lists on the "adopt" stream, the other takes them from a ready definition; both return a pet
 * that the household does not hold yet. addPet then settles whether it goes out, writes a
 * relationship in both directions with each pet already there, and only after that stores the pet.
 * The memory of moving in must come after the storing, because the brain refuses a memory whose
 * owner is not in the household.
 */
#include "brain/mind/Adoption.hpp"

#include "brain/mind/Brain.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/mind/PetName.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <vector>

namespace kobble::brain::adoption {

namespace {

// Works on its own copy, so a catalog list passed in stays whole. A list of two or fewer comes
// back unchanged.
std::vector<std::string> firstTwo(std::vector<std::string> items) {
    if (items.size() > 2) items.resize(2);
    return items;
}

} // namespace

Pet makePet(Brain& brain, std::string_view name, Kind kind, std::string coat) {
    const content::KindDefinition* definition = brain.content->species.kind(core::enumId(kind));
    const std::vector<std::string> pool = definition ? definition->traitPool : std::vector<std::string>{"chill"};
    std::vector<std::string> likes = definition ? definition->likes : std::vector<std::string>{};
    std::vector<std::string> dislikes = definition ? definition->dislikes : std::vector<std::string>{};
    std::vector<std::string> traitIDs;
    brain.roll("adopt", [&](core::PCG32& generator) {
        // An even draw gives 2 traits and an odd one 3. The fallback pool has one trait, so such a
        // pet gets just that one.
        const std::size_t count = 2 + generator.next32() % 2;
        // The draws share one stream: count, traits, likes, dislikes. Reordering them changes
        // which pet the same household gets on the same day.
        traitIDs = generator.shuffled(pool);
        if (traitIDs.size() > count) traitIDs.resize(count);
        likes = firstTwo(generator.shuffled(std::move(likes)));
        dislikes = firstTwo(generator.shuffled(std::move(dislikes)));
    });
    // Read before the call below, which moves traitIDs away; as an argument there it could see an
    // emptied list.
    const double trust = brain.traits->startTrust(traitIDs);
    return Pet::make(brain.newID(), cleanPetName(name), kind, std::move(coat), std::nullopt, std::move(traitIDs),
                     std::move(likes), std::move(dislikes), trust, 80, brain.household.day,
                     PetStatus{PetStatus::Home{}}, false, false, brain.now());
}

Pet makePet(Brain& brain, const content::DefaultPetDefinition& templatePet) {
    // An unknown kind id becomes a cat, and the likes and dislikes then come from the cat's
    // definition too.
    const Kind kind = core::enumFromId<Kind>(templatePet.kind).value_or(Kind::cat);
    const content::KindDefinition* definition = brain.content->species.kind(core::enumId(kind));
    return Pet::make(brain.newID(), templatePet.name, kind, templatePet.coat, templatePet.id, templatePet.traits,
                     definition ? firstTwo(definition->likes) : std::vector<std::string>{},
                     definition ? firstTwo(definition->dislikes) : std::vector<std::string>{},
                     brain.traits->startTrust(templatePet.traits), 80, brain.household.day,
                     PetStatus{PetStatus::Home{}}, false, false, brain.now());
}

BrainEvents addPet(Brain& brain, Pet pet, bool out) {
    Household& household = brain.household;
    const TraitBook& traits = *brain.traits;
    // Counted before the pet is stored: with 9 pets out it may go out as the tenth, with 10 it
    // stays home.
    const bool room = household.outZida().size() < Brain::outLimit;
    pet.status = out && room ? PetStatus{PetStatus::Out{}} : PetStatus{PetStatus::Home{}};
    const auto draw = [&] {
        // Scales 32 random bits to at least -10 and below 10: 0x80000000 gives 0.5, then 10, then
        // 0.
        return brain.roll("affinity", [](core::PCG32& g) { return g.next32() * 0x1p-32 * 20 - 10; });
    };
    for (std::size_t i = 0; i < household.zida.size(); ++i) {
        const Pet other = household.zida[i];
        // Two separate statements fix the order of the draws: the first is for the new pet's
        // feeling, the second for the other's.
        const double x1 = draw();
        const double x2 = draw();
        const auto start = [&](const Pet& from, const Pet& to) {
            const auto relation = brain.instinct(from, to);
            return relation ? relation->start : 0.0;
        };
        // The sum can leave the scale: 95 + 10 + 4 is 109 and is stored as 100.
        const double toward = std::clamp(traits.baseAffinity(pet, other) + start(pet, other) + x1, -100.0, 100.0);
        const double back = std::clamp(traits.baseAffinity(other, pet) + start(other, pet) + x2, -100.0, 100.0);
        household.relationships.push_back(Relationship{pet.id, other.id, toward, toward, std::nullopt, household.day, false});
        household.relationships.push_back(Relationship{other.id, pet.id, back, back, std::nullopt, household.day, false});
    }
    // Stored after the loop, so the pet gets no relationship with itself.
    household.zida.push_back(pet);
    if (pet.isStray) {
        household.collection.insert("stray." + (pet.templateID ? *pet.templateID : lowerCased(pet.name)));
    } else {
        household.collection.insert(pet.coat);
    }
    if (!household.residentPetID) household.residentPetID = pet.id;
    BrainEvents events{event::PetJoined{pet.id}};
    brain.rememberInto(events, pet.id, MemoryKind::movedIn, {pet.id}, "Moved in with you.", {}, 1.0);
    Brain::append(events, belongings::grantBelongings(brain, pet.id));
    return events;
}

} // namespace kobble::brain::adoption
