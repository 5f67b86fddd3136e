#include "episodes/generator/BeatCasting.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/phones/Phones.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/generator/GeneratorSupport.hpp"

#include <algorithm>

namespace kobble::episodes {
namespace {

using Cast = EpisodeGenerator::Cast;

const content::RoleRequirement& requiredOf(const content::BeatTemplate& beat, const std::string& role) {
    static const content::RoleRequirement none;
    const auto found = beat.roles.find(role);
    return found == beat.roles.end() ? none : found->second;
}

std::optional<core::Uuid> castIn(const Cast& cast, const std::optional<std::string>& role) {
    return role ? support::petIn(cast, *role) : std::nullopt;
}

bool isMember(const std::vector<core::Uuid>& pets, const core::Uuid& pet) {
    return std::ranges::find(pets, pet) != pets.end();
}

// Whether the requirement asks anything of the other pets of the cast.
bool testsTheCast(const content::RoleRequirement& r) {
    return r.crewWith || r.outsideCrewOf || r.affinityMax || r.affinityMin || r.crushOn || r.reports ||
           (r.broker && r.broker->size() == 2) || (r.rumorBy && r.rumorTo);
}

bool avoidedByComfort(const content::BeatTemplate& beat, const brain::Brain& brain) {
    const auto prefixes = brain::comfortpet::avoidsBeats(brain::comfortpet::drama(brain.household));
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return beat.id.starts_with(prefix); });
}

} // namespace

BeatCasting::Bonds::Bonds(const brain::Household& household, const std::vector<brain::Pet>& present)
    : count_(present.size()), bonds_(count_ * count_, nullptr) {
    for (std::size_t i = 0; i < count_; ++i) slots_.emplace(present[i].id, i);
    // The first bond of a pair wins, as in the household's own lookup.
    for (auto r = household.relationships.rbegin(); r != household.relationships.rend(); ++r) {
        const auto from = slots_.find(r->from);
        const auto to = slots_.find(r->to);
        if (from != slots_.end() && to != slots_.end()) bonds_[from->second * count_ + to->second] = &*r;
    }
}

const brain::Relationship* BeatCasting::Bonds::find(const core::Uuid& from, const core::Uuid& to) const {
    const auto a = slots_.find(from);
    const auto b = slots_.find(to);
    return a == slots_.end() || b == slots_.end() ? nullptr : bonds_[a->second * count_ + b->second];
}

// Depth-first over the roles in casting order, pets in household order.
struct BeatCasting::Search {
    const content::BeatTemplate& beat;
    const BeatCasting& casting;
    std::vector<const content::RoleRequirement*> required; // by position in the casting order
    std::vector<std::size_t> castTested;                   // positions whose requirement needs the cast
    std::vector<bool> taken;                               // by position in the present pets
    std::vector<Cast> found;

    Search(const content::BeatTemplate& beat, const BeatCasting& casting)
        : beat(beat), casting(casting), taken(casting.present_.size(), false) {
        for (const std::string& name : beat.roleOrder) {
            required.push_back(&requiredOf(beat, name));
            if (testsTheCast(*required.back())) castTested.push_back(required.size() - 1);
        }
    }

    // Every role is cast here, so a role without cast requirements holds.
    bool holds(const Cast& cast) const {
        return std::ranges::all_of(castTested, [&](std::size_t i) {
            return satisfiesWith(*required[i], beat.roleOrder[i], cast, casting.brain_, &casting.bonds_);
        });
    }

    void fill(std::size_t role, Cast& cast) {
        if (found.size() >= EpisodeGenerator::castLimit) return;
        if (role == beat.roleOrder.size()) {
            if (holds(cast)) found.push_back(cast);
            return;
        }
        const std::string& name = beat.roleOrder[role];
        const std::vector<brain::Pet>& present = casting.present_;
        for (std::size_t i = 0; i < present.size(); ++i) {
            if (found.size() >= EpisodeGenerator::castLimit) return;
            if (taken[i] || !satisfiesSelf(*required[role], present[i])) continue;
            const auto [slot, added] = cast.emplace(name, present[i].id);
            if (!added) return; // a role named twice can never be filled
            taken[i] = true;
            fill(role + 1, cast);
            taken[i] = false;
            cast.erase(slot);
        }
    }
};

BeatCasting::BeatCasting(const brain::Brain& brain)
    : brain_(brain), present_(brain.household.presentZida()), bonds_(brain.household, present_) {}

std::vector<Cast> BeatCasting::casts(const content::BeatTemplate& beat) const {
    if (present_.size() < beat.roleOrder.size()) return {};
    Search search(beat, *this);
    Cast cast;
    search.fill(0, cast);

    const std::optional<core::Uuid>& comfort = brain_.household.comfortPetID;
    if (comfort && avoidedByComfort(beat, brain_))
        std::erase_if(search.found, [&](const Cast& c) { return support::contains(c, *comfort); });
    return std::move(search.found);
}

bool BeatCasting::satisfiesSelf(const content::RoleRequirement& r, const brain::Pet& pet) {
    if (r.trait && !pet.has(*r.trait)) return false;
    if (r.anyTrait && !std::ranges::any_of(*r.anyTrait, [&](const std::string& t) { return pet.has(t); })) return false;
    if (r.kind && core::enumId(pet.kind) != *r.kind) return false;
    if (r.minTrust && !(pet.trust >= *r.minTrust)) return false;
    if (r.maxTrust && !(pet.trust <= *r.maxTrust)) return false;
    if (r.mood && core::enumId(pet.mood) != *r.mood) return false;
    if (r.minEnergy && !(pet.energy >= *r.minEnergy)) return false;
    return true;
}

bool BeatCasting::satisfies(const content::RoleRequirement& r, const std::string& role, const Cast& cast,
                            const brain::Brain& brain) {
    return satisfiesWith(r, role, cast, brain, nullptr);
}

bool BeatCasting::satisfiesWith(const content::RoleRequirement& r, const std::string& role, const Cast& cast,
                                const brain::Brain& brain, const Bonds* bonds) {
    const auto self = cast.find(role);
    if (self == cast.end()) return false;
    const core::Uuid& pet = self->second;
    const brain::Household& household = brain.household;
    const auto bondTo = [&](const core::Uuid& to) {
        return bonds ? bonds->find(pet, to) : household.relationship(pet, to);
    };
    const auto affinity = [&](const core::Uuid& to) {
        const brain::Relationship* found = bondTo(to);
        return found ? found->affinity : 0.0;
    };

    if (r.crewWith) {
        const auto other = castIn(cast, r.crewWith);
        const auto crew = brain::group::crew(brain, pet);
        if (!other || !crew || !isMember(crew->members, *other)) return false;
    }
    if (r.outsideCrewOf) {
        const auto other = castIn(cast, r.outsideCrewOf);
        const auto crew = other ? brain::group::crew(brain, *other) : std::nullopt;
        if (!crew || isMember(crew->members, pet)) return false;
    }
    if (r.affinityMax) {
        const auto other = support::petIn(cast, r.affinityMax->role);
        if (!other || !(affinity(*other) <= r.affinityMax->value)) return false;
    }
    if (r.affinityMin) {
        const auto other = support::petIn(cast, r.affinityMin->role);
        if (!other || !(affinity(*other) >= r.affinityMin->value)) return false;
    }
    if (r.crushOn) {
        const auto other = castIn(cast, r.crushOn);
        const brain::Relationship* bond = other ? bondTo(*other) : nullptr;
        if (!bond || !bond->crush) return false;
    }
    if (r.reports) {
        const auto accused = castIn(cast, r.reports);
        if (!accused || !brain::justice::canFile(brain, pet, *accused) ||
            brain::justice::caseLeads(brain, pet, *accused).empty() ||
            !(brain::justice::grudgeStrength(brain, pet, *accused) >= 0.45))
            return false;
    }
    if (r.broker && r.broker->size() == 2) {
        const auto a = support::petIn(cast, (*r.broker)[0]);
        const auto b = support::petIn(cast, (*r.broker)[1]);
        if (!a || !b || !brain::group::canBroker(brain, pet, *a, *b)) return false;
    }
    if (r.rumorBy && r.rumorTo) {
        const auto teller = castIn(cast, r.rumorBy);
        const auto listener = castIn(cast, r.rumorTo);
        if (!teller || !listener || !brain::phones::canGossip(brain, *teller, *listener, pet)) return false;
    }
    return true;
}

} // namespace kobble::episodes
