#include "brain/mind/story/Surprises.hpp"

#include "brain/mind/Adoption.hpp"
#include "brain/mind/Brain.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/PetName.hpp"
#include "brain/mind/story/Fights.hpp"
#include "brain/mind/story/Giggles.hpp"
#include "brain/mind/story/StoryEffects.hpp"
#include "brain/phones/Phones.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::brain::surprises {

namespace {

constexpr std::string_view fightType = "fight";
constexpr std::string_view rareType = "rareSpawn";

std::optional<core::Uuid> roleOf(const SurpriseInstance& surprise, const std::string& role) {
    const auto found = surprise.roles.find(role);
    return found == surprise.roles.end() ? std::nullopt : std::optional{found->second};
}

} // namespace

BrainEvents begin(Brain& brain, const SurpriseInstance& surprise) {
    Household& household = brain.household;
    if (household.fight && surprise.type == fightType) return {};
    brain.activeSurprises[surprise.id] = surprise;
    household.lastSurpriseAt = surprise.startedAt;
    BrainEvents events{event::Surprise{surprise}};
    if (surprise.type == fightType) {
        const auto a = roleOf(surprise, "a"), b = roleOf(surprise, "b");
        if (a && b) Brain::append(events, fights::start(brain, surprise.id, *a, *b));
    }
    if (surprise.type == rareType) household.lastRareSpawnDay = household.day;
    if (surprise.type == giggles::type) household.lastGigglesAt = surprise.startedAt;
    if (surprise.type.starts_with("news.")) phones::noteInterview(brain, surprise);
    if (surprise.type.starts_with("case.call.") || surprise.type.starts_with("case.sent."))
        Brain::append(events, justice::openHearing(brain, surprise.id));
    return events;
}

BrainEvents choose(Brain& brain, const core::Uuid& id, const std::string& choice) {
    auto& running = brain.activeSurprises;
    const auto found = running.find(id);
    if (found == running.end()) return {};
    const SurpriseInstance surprise = std::move(found->second);
    running.erase(found);
    if (surprise.type == fightType) return fights::resolve(brain, surprise, choice);
    if (surprise.type == rareType) return catchRare(brain, surprise, choice == "catch");
    if (surprise.type == giggles::type) return giggles::end(brain, surprise, choice);

    const content::SurpriseDefinition* definition = brain.content->surprises.surprise(surprise.type);
    if (definition == nullptr || !definition->choices) return {};
    const auto picked = std::ranges::find_if(*definition->choices,
                                             [&](const content::SurpriseChoice& c) { return c.id == choice; });
    if (picked == definition->choices->end()) return {};

    BrainEvents events{event::SurpriseResolved{id, choice}};
    const auto a = roleOf(surprise, "a");
    if (surprise.type == "sitsOnWork" && choice == "pet" && a) Brain::append(events, brain.pet(*a, false));
    Brain::append(events, story::apply(brain, picked->effects, surprise.roles, surprise.params, true));
    if (picked->line && a) events.push_back(event::Speak{*a, LineRequest{*picked->line, surprise.params}});
    return events;
}

BrainEvents end(Brain& brain, const core::Uuid& id) {
    auto& running = brain.activeSurprises;
    const auto found = running.find(id);
    if (found == running.end()) return {};
    const SurpriseInstance surprise = std::move(found->second);
    running.erase(found);
    if (surprise.type == fightType) return fights::resolve(brain, surprise, std::nullopt);
    BrainEvents events{event::SurpriseResolved{id, std::nullopt}};
    if (surprise.type == rareType) return events;
    const content::SurpriseDefinition* definition = brain.content->surprises.surprise(surprise.type);
    if (definition != nullptr && definition->effects)
        Brain::append(events, story::apply(brain, *definition->effects, surprise.roles, surprise.params, true));
    return events;
}

BrainEvents expire(Brain& brain) {
    const core::Date at = brain.now();
    std::vector<core::Uuid> overdue;
    for (const auto& [id, surprise] : brain.activeSurprises)
        if (at.since(surprise.startedAt) > surprise.duration + grace) overdue.push_back(id);
    BrainEvents events;
    for (const core::Uuid& id : overdue) Brain::append(events, end(brain, id));
    return events;
}

BrainEvents catchRare(Brain& brain, const SurpriseInstance& surprise, bool caught) {
    Household& household = brain.household;
    BrainEvents events{
        event::SurpriseResolved{surprise.id, caught ? std::optional<std::string>("catch") : std::nullopt}};
    if (!caught || !surprise.rareCoat) return events;
    const std::string& coat = *surprise.rareCoat;
    const auto& rare = brain.content->species.rare;
    const auto definition = std::ranges::find_if(rare, [&](const content::RareDefinition& r) { return r.id == coat; });
    if (definition == rare.end()) return events;
    household.collection.insert(coat);
    if (std::ranges::any_of(household.zida, [&](const Pet& p) { return p.coat == coat; })) return events;
    if (household.countedZida().size() >= static_cast<std::size_t>(Household::petLimit)) return events;
    Pet visitor = adoption::makePet(brain, definition->name, core::enumFromId<Kind>(definition->kind).value_or(Kind::cat), coat);
    visitor.isRare = true;
    visitor.templateID = lowerCased(definition->name);
    Brain::append(events, adoption::addPet(brain, std::move(visitor), true));
    return events;
}

} // namespace kobble::brain::surprises
