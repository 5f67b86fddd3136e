#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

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

// Steps of the brain's social step (`socialTick`) and night (`dayTick`).
BrainEvents petitionTick(Brain& brain);
void petitionDayTick(Brain& brain);

} // namespace kobble::brain::opps
