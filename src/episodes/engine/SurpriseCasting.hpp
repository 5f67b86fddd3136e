#pragma once

#include "episodes/engine/SurpriseDirectors.hpp"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the candidate families share: casts, feelings read as numbers, trait boosts and the
// candidates weighed by their casts.
namespace kobble::episodes::casting {

using Roles = SurpriseDirector::Roles;
using Cast = std::pair<Roles, double>;
using Casts = std::vector<Cast>;
using Candidate = SurpriseDirector::Candidate;
using Traits = std::span<const std::string_view>;

// A grudge a pet acts on: it calls the police or tips off the tax office.
inline constexpr double leadingGrudge = 0.45;

Roles roles(const brain::Pet& a);
Roles roles(const brain::Pet& a, const brain::Pet& b);
Roles roles(const brain::Pet& a, const brain::Pet& b, const brain::Pet& c);

// The relationship from x to y, or none.
const brain::Relationship* relation(const brain::Brain& brain, const brain::Pet& x, const brain::Pet& y);
// x's affinity toward y; `missing` without a relationship.
double affinity(const brain::Brain& brain, const brain::Pet& x, const brain::Pet& y, double missing = 0);
// `factor` when the pet has any of the traits, else 1.
double boost(const brain::Pet& pet, Traits traits, double factor);

double meanWeight(const Casts& casts);
// A candidate of the type at its catalog weight, when it has casts.
void offer(std::vector<Candidate>& out, std::string type, Casts casts, const SurpriseDirector::Weight& weight);
// A candidate of the type at the mean of its casts' weights times the catalog's (and `scale`),
// when it has casts and the catalog weighs it.
void offerByMean(std::vector<Candidate>& out, std::string type, Casts casts, const SurpriseDirector::Weight& weight,
                 double scale = 1);
// The pet's name under its role for every cast pet still in the household; a role whose pet left
// loses its name.
void nameCast(SurpriseDirector::Params& params, const Roles& roles, const brain::Brain& brain);
// "pet:" and the pet's id, as parameters name pets.
std::string petParam(const core::Uuid& pet);

} // namespace kobble::episodes::casting
