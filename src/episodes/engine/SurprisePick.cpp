#include "brain/group/GroupLife.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/phones/Phones.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/SurpriseDirectors.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <array>
#include <set>

namespace kobble::episodes {
namespace {

// A surprise's chance per social tick, by chaos level (chill, normal, unhinged), over 120: with a
// tick every thirty seconds about 1, 3 and 8 an hour.
constexpr std::array<double, 3> kChancePerTick{1, 3, 8};
constexpr double kTicksPerHourScale = 120;

// Quarrels: a truce between two of their pets keeps them from the cast.
const std::set<std::string, std::less<>>& quarrels() {
    static const std::set<std::string, std::less<>> types{"fight", "staredown", "heist", "prank",
                                                          "chat.fallout", "chat.sellout", "team.caper"};
    return types;
}

using Candidate = SurpriseDirector::Candidate;
using Roles = SurpriseDirector::Roles;

// Keeps the casts none of whose pairs of pets `fails`; none when no cast is left.
template <class Fails>
std::optional<Candidate> keepCasts(Candidate candidate, Fails&& fails) {
    std::erase_if(candidate.options, [&](const std::pair<Roles, double>& cast) { return fails(cast.first); });
    if (candidate.options.empty()) return std::nullopt;
    return candidate;
}

// Whether any two different pets of the cast `together` says of.
template <class Together>
bool anyPair(const Roles& roles, Together&& together) {
    for (auto first = roles.begin(); first != roles.end(); ++first)
        for (auto second = std::next(first); second != roles.end(); ++second)
            if (together(first->second, second->second)) return true;
    return false;
}

bool blockedOnPhones(const std::string& type) {
    if (type.starts_with("chat.wrong")) return false;
    static constexpr std::array<std::string_view, 7> prefixes{"chat.", "crew.", "play.", "phone.call",
                                                              "phone.dm", "peace.", "news."};
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return type.starts_with(prefix); });
}

} // namespace

std::optional<Candidate> SurpriseDirector::withoutTruces(Candidate candidate, const brain::Brain& brain) {
    const auto& truces = brain.household.truces;
    if (!quarrels().contains(candidate.type) || !truces || truces->empty()) return candidate;
    return keepCasts(std::move(candidate), [&](const Roles& roles) {
        return anyPair(roles, [&](const core::Uuid& a, const core::Uuid& b) { return brain::group::hasTruce(brain, a, b); });
    });
}

std::optional<Candidate> SurpriseDirector::withoutBlocks(Candidate candidate, const brain::Brain& brain) {
    if (!blockedOnPhones(candidate.type)) return candidate;
    return keepCasts(std::move(candidate), [&](const Roles& roles) {
        return anyPair(roles, [&](const core::Uuid& a, const core::Uuid& b) { return brain::phones::isBlocked(brain, a, b); });
    });
}

std::optional<Candidate> SurpriseDirector::withoutComfort(Candidate candidate, const brain::Brain& brain) {
    const auto& comfort = brain.household.comfortPetID;
    const auto avoided = brain::comfortpet::avoids(brain::comfortpet::drama(brain.household));
    if (!comfort || !avoided.contains(candidate.type)) return candidate;
    return keepCasts(std::move(candidate), [&](const Roles& roles) {
        return std::ranges::any_of(roles, [&](const auto& role) { return role.second == *comfort; });
    });
}

std::optional<brain::SurpriseInstance> SurpriseDirector::roll(brain::Brain& brain, const Event& event) const {
    if (!allowed(brain)) return std::nullopt;
    const double chance = kChancePerTick[static_cast<std::size_t>(brain.household.chaos)] / kTicksPerHourScale;
    const bool happens = brain.roll("surprise", [&](core::PCG32& generator) { return generator.chance(chance); });
    return happens ? pick(brain, event, false) : std::nullopt;
}

std::optional<brain::SurpriseInstance> SurpriseDirector::pick(brain::Brain& brain, const Event& event,
                                                              bool forced) const {
    const std::vector<Candidate> candidates = eligible(brain, event, forced);
    std::vector<std::pair<std::size_t, double>> byWeight;
    for (std::size_t i = 0; i < candidates.size(); ++i) byWeight.emplace_back(i, candidates[i].weight);
    const auto chosen = brain.roll("surprise", [&](core::PCG32& generator) { return generator.weighted(byWeight); });
    if (!chosen) return std::nullopt;
    const Candidate& candidate = candidates[*chosen];
    const content::SurpriseDefinition* definition = brain.content->surprises.surprise(candidate.type);
    if (definition == nullptr) return std::nullopt;

    std::vector<std::pair<std::size_t, double>> casts;
    for (std::size_t i = 0; i < candidate.options.size(); ++i) casts.emplace_back(i, candidate.options[i].second);
    const auto cast = brain.roll("surprise", [&](core::PCG32& generator) { return generator.weighted(casts); });
    Roles roles = candidate.options.empty() ? Roles{} : candidate.options[cast.value_or(0)].first;

    Params params = candidate.params;
    if (candidate.type == "judging") params["count"] = std::to_string(brain.context.windowCount);
    if (candidate.type == "rehearsal" && event) {
        const auto& acts = event->event.rehearsals;
        const auto act = brain.roll("surprise", [&](core::PCG32& generator) { return generator.pick(acts); });
        if (act) params["act"] = *act;
    }
    SocialSurprises::addParams(params, candidate.type, roles, brain);
    BorrowSurprises::addParams(params, candidate.type, roles, brain);
    CaseSurprises::addParams(params, candidate.type, roles, brain, std::nullopt);
    TaxSurprises::addParams(params, candidate.type, roles, brain);
    NewsSurprises::addParams(params, candidate.type, roles, brain);

    return brain::SurpriseInstance{.id = brain.newID(),
                                   .type = candidate.type,
                                   .tag = definition->tag,
                                   .roles = std::move(roles),
                                   .startedAt = brain.now(),
                                   .duration = definition->duration,
                                   .params = std::move(params),
                                   .rareCoat = candidate.rareCoat};
}

} // namespace kobble::episodes
