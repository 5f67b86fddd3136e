#pragma once

#include "brain/life/group/Crew.hpp"
#include "brain/life/fights/Truce.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Group life (truces, crews, capers, sports, projects, shows): operations on the brain's state.
namespace kobble::brain {
struct ShowOutcome;
}

namespace kobble::brain::group {

// The running truce between the two, in either order.
std::optional<Truce> truce(const Brain& brain, const core::Uuid& a, const core::Uuid& b);
bool hasTruce(const Brain& brain, const core::Uuid& a, const core::Uuid& b);
// The household's crews, in household order.
const std::vector<Crew>& crews(const Brain& brain);
// The first crew the pet belongs to.
std::optional<Crew> crew(const Brain& brain, const core::Uuid& pet);
bool canBroker(const Brain& brain, const core::Uuid& mediator, const core::Uuid& a, const core::Uuid& b);

BrainEvents breakTruce(Brain& brain, const core::Uuid& a, const core::Uuid& b);
BrainEvents makeTruce(Brain& brain, const core::Uuid& a, const core::Uuid& b,
                      const std::optional<core::Uuid>& mediator);
void formCrew(Brain& brain, const std::string& name, const std::vector<core::Uuid>& members);
void joinCrew(Brain& brain, const core::Uuid& pet, const core::Uuid& crewOf);
void leaveCrew(Brain& brain, const core::Uuid& pet);
BrainEvents caper(Brain& brain, const core::Uuid& a, const core::Uuid& b, const core::Uuid& on);

// What the stage reports.
BrainEvents assignSportsSides(Brain& brain);
// Each value "yours", "rival" or "none"; any other leaves that pet's side.
void setSportsSides(Brain& brain, const std::map<core::Uuid, std::string>& sides);
BrainEvents sportsResult(Brain& brain, std::optional<bool> yoursWon, const std::string& team);
BrainEvents projectAdmired(Brain& brain, const core::Uuid& builder, const core::Uuid& admirer,
                           const std::string& project);
BrainEvents projectWrecked(Brain& brain, const core::Uuid& builder, const core::Uuid& vandal,
                           const std::string& project);
BrainEvents projectDefended(Brain& brain, const core::Uuid& builder, const std::vector<core::Uuid>& defenders,
                            const core::Uuid& vandal, const std::string& project);
BrainEvents windowDefended(Brain& brain, const core::Uuid& owner, const core::Uuid& intruder);
BrainEvents instinctChased(Brain& brain, const core::Uuid& chaser, const core::Uuid& target, bool caught);
BrainEvents bonked(Brain& brain, const core::Uuid& flung, const core::Uuid& onto);
BrainEvents rescued(Brain& brain, const core::Uuid& hero, const core::Uuid& runner,
                    const std::optional<core::Uuid>& chaser);
BrainEvents showPlayed(Brain& brain, const ShowOutcome& outcome);

// Steps of the brain's night (`dayTick`).
BrainEvents tidyCrews(Brain& brain);
BrainEvents tidyTruces(Brain& brain);

} // namespace kobble::brain::group
