#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/opps/OppPlans.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

// Opportunist visits, scares, bystanders and petitions: operations on the brain's state.
namespace kobble::brain {
struct BystanderAct;
struct OppScareReport;
struct OppVisit;
struct Trouble;
} // namespace kobble::brain

namespace kobble::brain::opps {

BrainEvents oppVisit(Brain& brain, const OppVisit& visit);
BrainEvents oppScare(Brain& brain, const OppScareReport& report);
BrainEvents bystandersActed(Brain& brain, const Trouble& trouble, const std::vector<BystanderAct>& acts);
BrainEvents bystanderCallsPolice(Brain& brain, const core::Uuid& reporter, const Trouble& trouble);

// The household's decisions about a visit and the onlookers of trouble, read from the brain as it
// stands and drawn from the caller's `rng`: who does what, who phones the police, and whether a
// visitor's chase grows into a group scare.
std::vector<BystanderPlan> bystanderPlans(const Brain& brain, const Trouble& trouble,
                                          const std::vector<core::Uuid>& among, core::PCG32& rng);
std::optional<core::Uuid> policeCaller(const Brain& brain, const Trouble& trouble,
                                       const std::vector<core::Uuid>& among, core::PCG32& rng);
std::optional<OppScarePlan> oppGroupScare(const Brain& brain, content::OppKind lead,
                                          const std::vector<core::Uuid>& among, std::optional<int> groupSize,
                                          std::optional<int> victims, core::PCG32& rng);

// Steps of the brain's social step (`socialTick`) and night (`dayTick`).
BrainEvents petitionTick(Brain& brain);
void petitionDayTick(Brain& brain);

} // namespace kobble::brain::opps
