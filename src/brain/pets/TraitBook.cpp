#include "brain/pets/TraitBook.hpp"

#include "content/text/Localization.hpp"
#include "content/text/TranslationPass.hpp"

namespace kobble::brain {

using content::PairAffinity;
using content::TraitDefinition;

TraitBook::TraitBook(content::TraitCatalog catalog) : catalog_(std::move(catalog)) {
    for (const auto& trait : catalog_.traits)
        byID_.emplace(trait.id, trait);
}

const TraitDefinition* TraitBook::definition(std::string_view id) const {
    const auto it = byID_.find(id);
    return it == byID_.end() ? nullptr : &it->second;
}

double TraitBook::multiplier(const Pet& pet, Multiplier tunable) const {
    double product = 1;
    for (const auto& id : pet.traits) {
        if (const auto* trait = definition(id)) product *= (trait->*tunable).value_or(1.0);
    }
    return product;
}

bool TraitBook::flag(const Pet& pet, Flag tunable) const {
    for (const auto& id : pet.traits) {
        if (const auto* trait = definition(id); trait && (trait->*tunable).value_or(false)) return true;
    }
    return false;
}

double TraitBook::startTrust(const std::vector<std::string>& traits) const {
    std::optional<double> lowest;
    for (const auto& id : traits) {
        const auto* trait = definition(id);
        if (trait && trait->startTrust && (!lowest || *trait->startTrust < *lowest))
            lowest = trait->startTrust;
    }
    return lowest.value_or(defaultStartTrust);
}

double TraitBook::sameKindBonus() const {
    for (const auto& rule : catalog_.pairAffinity) {
        if (rule.a == PairAffinity::sameKind) return rule.value;
    }
    return defaultSameKindBonus;
}

double TraitBook::baseAffinity(const Pet& from, const Pet& to) const {
    double sum = 0;
    if (from.kind == to.kind) sum += sameKindBonus();
    for (const auto& id : from.traits) {
        if (const auto* trait = definition(id)) sum += trait->baseAffinityAll.value_or(0.0);
    }
    for (const auto& rule : catalog_.pairAffinity) {
        if (rule.a == PairAffinity::sameKind) continue;
        if (rule.b == PairAffinity::anyPet) {
            if (to.has(rule.a)) sum += rule.value;
        } else if ((from.has(rule.a) && to.has(rule.b)) || (from.has(rule.b) && to.has(rule.a))) {
            sum += rule.value;
        }
    }
    return sum;
}

std::string TraitBook::label(std::string_view traitID) const {
    if (const auto* trait = definition(traitID)) return trait->label;
    return std::string(traitID);
}

namespace {
constexpr std::string_view traitsFile = "traits.json";
} // namespace

std::string TraitBook::shownLabel(std::string_view traitID) const {
    // Asked with its context: "Proud" is also the mood of a delivery, "Chill" a chaos level.
    const auto* trait = definition(traitID);
    if (!trait) return std::string(traitID);
    return content::L(content::TranslationPass::shownKey(traitsFile, trait->label));
}

} // namespace kobble::brain
