// Crews: small named cliques with a group chat, formed, joined and left by story effects and
// broken up at night when their members have grown cold toward each other.
#include "brain/group/GroupLife.hpp"

#include "brain/group/GroupCommon.hpp"
#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::group {
namespace {

constexpr std::size_t kChatNotesKept = 30;
constexpr double kBreakUpBelow = -20;

// The group chat's note of a crew change, while the pets' phones are on.
void noteCrewChange(Brain& brain, ChatNoteKind kind, const core::Uuid& pet, const std::string& crewName) {
    Household& household = brain.household;
    if (!household.petPhones.value_or(true)) return;
    auto& notes = (household.phones ? *household.phones : household.phones.emplace()).notes;
    notes.push_back(ChatNote{.id = brain.newID(), .kind = kind, .day = household.day, .at = brain.now(), .pet = pet,
                             .crew = crewName});
    if (notes.size() > kChatNotesKept)
        notes.erase(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(notes.size() - kChatNotesKept));
}

std::vector<Crew>& crewList(Household& household) {
    return household.crews ? *household.crews : household.crews.emplace();
}

bool counts(const Household& household, const core::Uuid& pet) {
    const Pet* found = household.pet(pet);
    return found != nullptr && !found->isStray;
}

} // namespace

double crewWarmth(const Brain& brain, const core::Uuid& pet, const Crew& crew) {
    double sum = 0;
    int others = 0;
    for (const core::Uuid& member : crew.members) {
        if (member == pet) continue;
        sum += brain.household.affinity(pet, member);
        ++others;
    }
    return others == 0 ? 0 : sum / others;
}

void formCrew(Brain& brain, const std::string& name, const std::vector<core::Uuid>& members) {
    std::vector<core::Uuid> free;
    for (const core::Uuid& pet : members)
        if (free.size() < maxCrewSize && !crew(brain, pet) && std::ranges::find(free, pet) == free.end())
            free.push_back(pet);
    if (free.size() < 2) return;
    const core::Uuid first = free.front();
    crewList(brain.household)
        .push_back(Crew{.id = brain.newID(), .name = name, .members = std::move(free), .formedDay = brain.household.day});
    noteCrewChange(brain, ChatNoteKind::formed, first, name);
}

void joinCrew(Brain& brain, const core::Uuid& pet, const core::Uuid& crewOf) {
    if (crew(brain, pet) || !brain.household.crews) return;
    auto& list = *brain.household.crews;
    const auto joined = std::ranges::find_if(
        list, [&](const Crew& c) { return std::ranges::find(c.members, crewOf) != c.members.end(); });
    if (joined == list.end() || joined->members.size() >= maxCrewSize) return;
    joined->members.push_back(pet);
    noteCrewChange(brain, ChatNoteKind::joined, pet, joined->name);
}

void leaveCrew(Brain& brain, const core::Uuid& pet) {
    if (!brain.household.crews) return;
    auto& list = *brain.household.crews;
    const auto left = std::ranges::find_if(
        list, [&](const Crew& c) { return std::ranges::find(c.members, pet) != c.members.end(); });
    if (left == list.end()) return;
    const std::string name = left->name;
    std::erase(left->members, pet);
    if (left->members.size() < 2) list.erase(left);
    noteCrewChange(brain, ChatNoteKind::left, pet, name);
}

BrainEvents tidyCrews(Brain& brain) {
    if (!brain.household.crews || brain.household.crews->empty()) return {};
    std::vector<Crew> list = std::move(*brain.household.crews);
    for (Crew& c : list) std::erase_if(c.members, [&](const core::Uuid& m) { return !counts(brain.household, m); });

    BrainEvents events;
    std::set<core::Uuid> broken;
    std::vector<Crew> kept;
    for (const Crew& c : list) {
        if (broken.contains(c.id)) continue;
        if (c.members.size() > 1) {
            double sum = 0;
            for (const core::Uuid& member : c.members) sum += crewWarmth(brain, member, c);
            if (sum / static_cast<double>(c.members.size()) < kBreakUpBelow) {
                detail::rememberAnnounced(brain, events, c.members.front(), MemoryKind::crew, c.members,
                                          "{crew} broke up.", {{"crew", c.name}}, 0.5);
                broken.insert(c.id);
                std::erase_if(kept, [&](const Crew& k) { return k.id == c.id; });
                continue;
            }
        }
        if (c.members.size() >= 2) kept.push_back(c);
    }
    brain.household.crews = kept.empty() ? std::nullopt : std::optional{std::move(kept)};
    return events;
}

} // namespace kobble::brain::group
