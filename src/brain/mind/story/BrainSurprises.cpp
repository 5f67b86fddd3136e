/*
 * Runs a surprise from its start to its end. begin files it under its id in activeSurprises, and
 * it leaves there through a user's choice, an explicit end or expiry. Fights, rare visitors and
 * giggles have their own endings; other types follow their content definition. The ending
 * functions take the entry out of the map before acting on it, so the same surprise cannot be
 * ended twice.
 */
#include "brain/mind/Brain.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/PetName.hpp"
#include "brain/mind/story/Giggles.hpp"
#include "brain/phones/Phones.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::brain {

namespace {

constexpr std::string_view fightType = "fight";
constexpr std::string_view rareType = "rareSpawn";

// Gives nothing for an unbound role, so callers can skip a step that needs that pet.
std::optional<core::Uuid> roleOf(const SurpriseInstance& surprise, const std::string& role) {
    const auto found = surprise.roles.find(role);
    return found == surprise.roles.end() ? std::nullopt : std::optional{found->second};
}

} // namespace

BrainEvents Brain::begin(const SurpriseInstance& surprise) {
    // The household holds a single fight, so a second one is turned away before anything is
    // recorded or announced.
    if (household.fight && surprise.type == fightType) return {};
    activeSurprises[surprise.id] = surprise;
    // The start time comes from the instance, not from the clock at this call; the giggles' gap is
    // counted from it too.
    household.lastSurpriseAt = surprise.startedAt;
    BrainEvents events{event::Surprise{surprise}};
    if (surprise.type == fightType) {
        const auto a = roleOf(surprise, "a"), b = roleOf(surprise, "b");
        if (a && b) append(events, startFight(surprise.id, *a, *b));
    }
    if (surprise.type == rareType) household.lastRareSpawnDay = household.day;
    if (surprise.type == giggles::type) household.lastGigglesAt = surprise.startedAt;
    if (surprise.type.starts_with("news.")) phones::noteInterview(*this, surprise);
    if (surprise.type.starts_with("case.call.") || surprise.type.starts_with("case.sent."))
        append(events, justice::openHearing(*this, surprise.id));
    return events;
}

// The id is still read after the entry is erased, so callers must not pass a reference to the
// map's own key.
BrainEvents Brain::chooseInSurprise(const core::Uuid& id, const std::string& choice) {
    const auto found = activeSurprises.find(id);
    if (found == activeSurprises.end()) return {};
    // Moved out because the erase on the next line destroys the entry while the surprise's roles
    // and params are still needed.
    const SurpriseInstance surprise = std::move(found->second);
    activeSurprises.erase(found);
    if (surprise.type == fightType) return resolveFight(surprise, choice);
    // Any choice other than "catch" counts as letting the visitor go.
    if (surprise.type == rareType) return catchRare(surprise, choice == "catch");
    if (surprise.type == giggles::type) return giggles::end(*this, surprise, choice);

    const content::SurpriseDefinition* definition = content->surprises.surprise(surprise.type);
    if (definition == nullptr || !definition->choices) return {};
    const auto picked = std::ranges::find_if(*definition->choices,
                                             [&](const content::SurpriseChoice& c) { return c.id == choice; });
    if (picked == definition->choices->end()) return {};

    BrainEvents events{event::SurpriseResolved{id, choice}};
    const auto a = roleOf(surprise, "a");
    if (surprise.type == "sitsOnWork" && choice == "pet" && a) append(events, pet(*a, false));
    append(events, apply(picked->effects, surprise.roles, surprise.params, true));
    // The line is spoken by the pet in role a, with the surprise's params to fill its text;
    // without that role nobody speaks.
    if (picked->line && a) events.push_back(event::Speak{*a, LineRequest{*picked->line, surprise.params}});
    return events;
}

// Ending without a choice: a fight gets a drawn winner, a rare visitor just leaves, and the rest
// apply the definition's own effects instead of a choice's. Giggles need no branch, since only a
// spotted pet adds more to their ending.
BrainEvents Brain::endSurprise(const core::Uuid& id) {
    const auto found = activeSurprises.find(id);
    if (found == activeSurprises.end()) return {};
    const SurpriseInstance surprise = std::move(found->second);
    activeSurprises.erase(found);
    if (surprise.type == fightType) return resolveFight(surprise, std::nullopt);
    BrainEvents events{event::SurpriseResolved{id, std::nullopt}};
    if (surprise.type == rareType) return events;
    const content::SurpriseDefinition* definition = content->surprises.surprise(surprise.type);
    if (definition != nullptr && definition->effects)
        append(events, apply(*definition->effects, surprise.roles, surprise.params, true));
    return events;
}

BrainEvents Brain::expireSurprises() {
    // The ids are gathered first because endSurprise erases from the map this loop walks. An id
    // that has gone by the time its turn comes is simply ignored there.
    std::vector<core::Uuid> overdue;
    for (const auto& [id, surprise] : activeSurprises)
        if (now().since(surprise.startedAt) > surprise.duration + surpriseGrace) overdue.push_back(id);
    BrainEvents events;
    for (const core::Uuid& id : overdue) append(events, endSurprise(id));
    return events;
}

// The resolved event carries "catch" or no choice at all, whatever else was answered.
BrainEvents Brain::catchRare(const SurpriseInstance& surprise, bool caught) {
    BrainEvents events{
        event::SurpriseResolved{surprise.id, caught ? std::optional<std::string>("catch") : std::nullopt}};
    if (!caught || !surprise.rareCoat) return events;
    const std::string& coat = *surprise.rareCoat;
    const auto& rare = content->species.rare;
    const auto definition = std::ranges::find_if(rare, [&](const content::RareDefinition& r) { return r.id == coat; });
    if (definition == rare.end()) return events;
    // Entered before the checks below, so a catch counts for the collection even when a pet with
    // that coat already lives here or the household is full.
    household.collection.insert(coat);
    if (std::ranges::any_of(household.zida, [&](const Pet& p) { return p.coat == coat; })) return events;
    if (household.countedZida().size() >= static_cast<std::size_t>(Household::petLimit)) return events;
    // A kind id that matches no Kind falls back to cat, so a caught visitor can still move in.
    Pet visitor = makePet(definition->name, core::enumFromId<Kind>(definition->kind).value_or(Kind::cat), coat);
    visitor.isRare = true;
    visitor.templateID = lowerCased(definition->name);
    append(events, addPet(std::move(visitor), true));
    return events;
}

} // namespace kobble::brain
