#pragma once

#include "brain/life/fights/Truce.hpp"
#include "brain/life/group/Crew.hpp"
#include "brain/life/visits/ProjectCrowd.hpp"
#include "brain/life/visits/WindowWelcome.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Group life (truces, crews, capers, sports, projects, chases, shows): operations on the brain's
// state, one source per feature.
namespace kobble::brain {
struct ShowOutcome;
}

namespace kobble::brain::group {

inline constexpr std::size_t maxCrewSize = 4;
inline constexpr int truceDays = 5;
// A chase or a bonk is play when the pet on the receiving end likes the other at least this much.
inline constexpr double bonkFriends = 20;

// The running truce between the two, in either order.
std::optional<Truce> truce(const Brain& brain, const core::Uuid& a, const core::Uuid& b);
bool hasTruce(const Brain& brain, const core::Uuid& a, const core::Uuid& b);
// The household's crews, in household order.
const std::vector<Crew>& crews(const Brain& brain);
// The first crew the pet belongs to.
std::optional<Crew> crew(const Brain& brain, const core::Uuid& pet);
// The mean affinity of the pet toward the crew's other members; 0 when there are none.
double crewWarmth(const Brain& brain, const core::Uuid& pet, const Crew& crew);
bool canBroker(const Brain& brain, const core::Uuid& mediator, const core::Uuid& a, const core::Uuid& b);
// The chance that the mediator brings the two to a truce, within 0.1 and 0.85.
double peaceChance(const Brain& brain, const core::Uuid& mediator, const core::Uuid& a, const core::Uuid& b);
// Whether a and b, who like each other, make a fitting prank on `on`.
bool canCaper(const Brain& brain, const core::Uuid& a, const core::Uuid& b, const core::Uuid& on);
// Who comes to the builder's finished project from `among`; none when nobody is left to come.
// Draws only from `rng`.
std::optional<ProjectCrowd> projectCrowd(const Brain& brain, const core::Uuid& builder,
                                         const std::vector<core::Uuid>& among, core::PCG32& rng);
// Chased off over an open grudge or affinity below -10; welcomed above 25; watched otherwise.
WindowWelcome windowWelcome(const Household& household, const core::Uuid& owner, const core::Uuid& visitor);
// One id drawn in proportion to its weight; the first (no draw) when the weights sum to 0 or less.
std::optional<core::Uuid> weightedPick(const std::vector<core::Uuid>& ids, const std::vector<double>& weights,
                                       core::PCG32& rng);
// Whether the pet keeps a grudge against `against` that nothing resolved yet.
bool holdsOpenGrudge(const Household& household, const core::Uuid& pet, const core::Uuid& against);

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

inline constexpr std::size_t maxRestoredCrews = 40;
inline constexpr std::size_t maxRestoredTruces = 40;
// A household read back from outside holds only crews, truces and shows the brain could have made:
// at most 40 of each (the newest shows), a crew of its first four distinct members that are pets of
// the household (and gone below two), a truce between two different pets of the household. What
// goes is logged.
void boundRestored(Household& household);

} // namespace kobble::brain::group
