#pragma once

#include "brain/household/ChaosLevel.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/life/justice/Petition.hpp"
#include "brain/opps/OppPlans.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Opportunist visits, scares, bystanders and petitions: operations on the brain's state.
namespace kobble::brain {
struct BystanderAct;
struct OppScareReport;
struct OppVisit;
struct Pet;
struct Trouble;
} // namespace kobble::brain

namespace kobble::brain::opps {

BrainEvents oppVisit(Brain& brain, const OppVisit& visit);
BrainEvents oppScare(Brain& brain, const OppScareReport& report);
BrainEvents bystandersActed(Brain& brain, const Trouble& trouble, const std::vector<BystanderAct>& acts);
BrainEvents bystanderCallsPolice(Brain& brain, const core::Uuid& reporter, const Trouble& trouble);

// --- onlookers of trouble (Bystanders.cpp) ---
// At most this many onlookers do more than glance, and at most this many of them film.
inline constexpr std::size_t mostBystanders = 3;
inline constexpr std::size_t mostFilming = 2;
// Seconds the stage waits after one trouble scene began before it gives the next one onlookers.
inline constexpr double bystanderGap = 45;
// A chase the victim enjoys: it likes the chaser at 20 or more.
bool isGame(const Brain& brain, const Trouble& trouble);
// The pets of `among` that may look on, in household order: out, no stray, not busy, not in it.
std::vector<core::Uuid> bystanderCandidates(const Brain& brain, const std::vector<core::Uuid>& among,
                                            const Trouble& trouble);
// How far the pet leans toward the victim (positive) or the culprit (negative).
double bystanderLean(const Brain& brain, const core::Uuid& pet, const Trouble& trouble);
struct BystanderSide {
    core::Uuid side;
    double strength = 0; // 0 to 1
    bool operator==(const BystanderSide&) const = default;
};
// The pet it backs when it leans far enough one way.
std::optional<BystanderSide> bystanderSide(const Brain& brain, const core::Uuid& pet, const Trouble& trouble);
// The chance, 0.1 to 0.85, that the pet stepping in calms the trouble.
double calmChance(const Brain& brain, const core::Uuid& pet, const Trouble& trouble);
// How readily the pet films a scene, and how: video, photo, live.
double filmWeight(const Brain& brain, const Pet& pet);
std::vector<std::pair<FilmStyle, double>> filmStyles(const Pet& pet);
// Keeps a scene readable, in plan order: one step-in, one call-out, `mostFilming` phones and
// `mostBystanders` busy onlookers; the rest cheer or glance, their fields fitted to the new move.
void capBystanders(std::vector<BystanderPlan>& plans);
// The chance that the onlooker picked to phone the police really does (PoliceCaller.cpp).
double callChance(const Brain& brain, const Pet& caller, const Trouble& trouble);
// The chance that the first onlooker who called out or filmed tells someone (BystanderActs.cpp).
double rumorChance(const Pet& teller);

// --- what comes of onlookers' phones (TroubleNews.cpp) ---
BrainEvents postFootage(Brain& brain, const core::Uuid& author, const core::Uuid& about, FilmStyle style,
                        const core::Uuid& memory);
BrainEvents startTroubleRumor(Brain& brain, const core::Uuid& teller, const Trouble& trouble);

// The household's decisions about a visit and the onlookers of trouble, read from the brain as it
// stands and drawn from the caller's `rng`: who does what, most involved first (Bystanders.cpp),
// who phones the police (PoliceCaller.cpp).
std::vector<BystanderPlan> bystanderPlans(const Brain& brain, const Trouble& trouble,
                                          const std::vector<core::Uuid>& among, core::PCG32& rng);
std::optional<core::Uuid> policeCaller(const Brain& brain, const Trouble& trouble,
                                       const std::vector<core::Uuid>& among, core::PCG32& rng);

// --- planning a scare: read the brain, draw only from `rng` ---
inline constexpr std::size_t mostShields = 3;
inline constexpr std::size_t mostComforters = 2;
inline constexpr std::size_t mostScareFilmers = 2;
inline constexpr int victimRestDays = 2;
inline constexpr int mostVictimsPerWeek = 2;
inline constexpr int mostOppGroup = 4;
inline constexpr int mostScareVictims = 3;
// chill, normal, unhinged: 0.6, 1.0, 1.3.
double oppChaosFactor(ChaosLevel chaos);

// Neither chased today or yesterday, nor twice this week, nor resting after a petition
// (OppVictims.cpp).
bool mayBeOppVictim(const Brain& brain, const core::Uuid& pet);
// The candidates that may be chased now, in household order: out, no stray, not busy.
std::vector<core::Uuid> eligibleOppVictims(const Brain& brain, const std::vector<core::Uuid>& among);
std::optional<core::Uuid> oppVictim(const Brain& brain, const std::vector<core::Uuid>& among, core::PCG32& rng);
// Up to `count` distinct victims, in draw order.
std::vector<core::Uuid> oppVictims(const Brain& brain, const std::vector<core::Uuid>& among, int count,
                                   core::PCG32& rng);
// Everyone's part around one victim; no companions or further victims (OppScareRoles.cpp).
OppScarePlan oppScarePlan(const Brain& brain, content::OppKind opp, const core::Uuid& victim,
                          const std::vector<core::Uuid>& among, core::PCG32& rng);
// The police that drive up: a car of two, or a truck of three for a big or crowded scare (OppCrew.cpp).
content::PoliceCrew oppCrew(const Brain& brain, content::OppKind lead, const std::vector<content::OppKind>& group,
                            core::PCG32& rng);
// The whole scare of a visitor's chase; none when nobody can be chased (OppGroupScare.cpp).
std::optional<OppScarePlan> oppGroupScare(const Brain& brain, content::OppKind lead,
                                          const std::vector<core::Uuid>& among, std::optional<int> groupSize,
                                          std::optional<int> victims, core::PCG32& rng);

// --- petitions (Petitions.cpp) ---
inline constexpr int incidentsBeforeComplaint = 2;
inline constexpr int complaintsBeforeFedUp = 3;
inline constexpr int petitionQuietDays = 3;
inline constexpr int petitionRestDays = 7;
inline constexpr int petitionLongRestDays = 14;
std::optional<Petition> petition(const Brain& brain, const core::Uuid& pet);
// Kept out of scares while today is before its petition's rest day.
bool isResting(const Brain& brain, const core::Uuid& pet);
// Counts an unhandled scare against its victim, or eases a complaint of a handled one.
BrainEvents petitionVisit(Brain& brain, const OppScareReport& report);
BrainEvents petitionFedUp(Brain& brain, const core::Uuid& pet);
// The welcome of a pet back from a fed-up vacation; nothing for any other return.
BrainEvents petitionComeback(Brain& brain, const core::Uuid& pet);
// Steps of the brain's social step (`socialTick`) and night (`dayTick`).
BrainEvents petitionTick(Brain& brain);
void petitionDayTick(Brain& brain);

} // namespace kobble::brain::opps
