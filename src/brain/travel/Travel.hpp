#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/life/fame/FarewellLog.hpp"
#include "brain/life/fame/GreatFarewell.hpp"
#include "brain/life/visits/AwayTrip.hpp"
#include "brain/life/visits/GuestStay.hpp"
#include "brain/life/visits/TripFeeling.hpp"
#include "brain/life/visits/TripTreatment.hpp"
#include "brain/mind/StageEffect.hpp"
#include "brain/travel/GreatFarewellBlock.hpp"
#include "brain/travel/VacationLength.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Travel, guests and the great farewell: operations on the brain's state.
namespace kobble::brain {
struct GreatFarewellReport;
struct Pet;
}

namespace kobble::brain::travel {

// --- trips away from home (Trips.cpp) ---
inline constexpr double staleTripMargin = 900;  // seconds past a visit's end before the clock ends it
inline constexpr double welcomerFloor = -10;    // a housemate liking the traveller less stays quiet
inline constexpr double firstBeatMinutes = 18;  // plus up to 14 more
inline constexpr double firstBeatSpread = 14;
inline constexpr int coldDaysWindow = 7;      // pet days a cold visit counts

std::vector<AwayTrip> trips(const Brain& brain);
std::optional<AwayTrip> trip(const Brain& brain, const core::Uuid& pet);
std::optional<AwayTrip> tripForVisit(const Brain& brain, std::string_view visit);
// The atlas place of a vacation; none on a visit or when the place is no longer on the atlas.
std::optional<content::atlas::Place> spot(const AwayTrip& trip);
// Pets with the visiting status, friend visits and vacations alike, in household order.
std::vector<Pet> awayZida(const Brain& brain);
bool isAwayOnVisit(const Brain& brain, const core::Uuid& pet);
// What keeps a pet at home or out from leaving now, in the order it is asked: a time-out, keeping
// apart, a scene on the desktop, a lingering mood, an open case, a running surprise, the fight.
struct VisitHold {
    enum class Kind { timeOut, apart, onStage, simmer, inCase, inSurprise, inFight };
    Kind kind = Kind::onStage;
    // When it lets go by itself; none when that depends on how the scene or the case goes.
    std::optional<core::Date> until;
    // The pet a lingering mood is aimed at, and whether that mood is cross (else a sulk).
    std::optional<core::Uuid> toward;
    bool cross = false;
    bool operator==(const VisitHold&) const = default;
};
// None when nothing holds the pet; where the pet is (home, out, away, in the box) is not asked.
std::optional<VisitHold> visitHold(const Brain& brain, const core::Uuid& pet);
// The pet may leave the desktop for a while: it is at home or out, no stray, and nothing holds it.
bool canGoOnVisit(const Brain& brain, const core::Uuid& pet);
BrainEvents beginTrip(Brain& brain, const core::Uuid& pet, const std::string& visit, const std::string& friendID,
                      const std::string& friendName, core::Date until, const std::optional<std::string>& place);
// The friends service moved the visit's end or reported treats.
void updateTrip(Brain& brain, std::string_view visit, core::Date until, int treats);
BrainEvents endTrip(Brain& brain, const core::Uuid& pet, TripTreatment treatment, bool calledBack, bool early);
BrainEvents settleFeeling(Brain& brain, const core::Uuid& pet, const std::string& friendID, TripTreatment treatment);
std::optional<TripFeeling> feeling(const Brain& brain, const core::Uuid& pet, std::string_view friendID);
int reluctance(const Brain& brain, const core::Uuid& pet, std::string_view friendID);
// The free housemate on the desktop who likes the traveller most, unless it dislikes it.
std::optional<core::Uuid> friendToWelcomeFromTrip(const Brain& brain, const core::Uuid& traveller);
// Out when fewer than ten pets are out, else home.
void bringBack(Brain& brain, const core::Uuid& pet);

// --- vacations at atlas places (Vacations.cpp) ---
std::vector<AwayTrip> vacations(const Brain& brain);
std::optional<AwayTrip> vacation(const Brain& brain, const core::Uuid& pet);
bool canGoOnVacation(const Brain& brain, const core::Uuid& pet);
BrainEvents beginVacation(Brain& brain, const core::Uuid& pet, const content::atlas::Place& place,
                          VacationLength length);
BrainEvents endVacation(Brain& brain, const core::Uuid& pet, bool calledBack);

// --- postcards and calls home while away (TripBeats.cpp) ---
BrainEvents postcard(Brain& brain, const AwayTrip& trip);
BrainEvents phoneHome(Brain& brain, const AwayTrip& trip);

// --- guests from friends' households (Guests.cpp) ---
inline constexpr std::size_t guestNameLimit = 24; // graphemes
inline constexpr std::size_t guestTraitLimit = 6;
inline constexpr std::size_t guestStaysKept = 8;


std::vector<GuestStay> guests(const Brain& brain);
std::optional<GuestStay> guest(const Brain& brain, std::string_view visit);
// Takes in the guest the friends service describes (visit, key, guest id, name, kind, coat, traits
// and home of `arrival`); the brain sets the rest. A repeated arrival keeps the first stay; one
// whose ids do not check out is refused.
void guestArrived(Brain& brain, const GuestStay& arrival);
std::optional<GuestStay> guestLeft(Brain& brain, std::string_view visit);
void guestTreated(Brain& brain, std::string_view visit, int treats);
void guestPetted(Brain& brain, std::string_view visit);
void guestExtended(Brain& brain, std::string_view visit);
void guestSentHome(Brain& brain, std::string_view visit);
std::vector<GuestStay> guestsWantingHome(const Brain& brain);
int guestSquabbles(const Brain& brain, std::string_view key);
// The guest as a pet, for trait and species reasoning; not in the household.
Pet guestPet(const Brain& brain, const GuestStay& stay);
GuestBond bond(const Brain& brain, const GuestStay& stay, const Pet& host);
void setBond(Brain& brain, const GuestBond& bond, std::string_view visit);

// --- a guest meeting the hosts (GuestBeats.cpp) ---
enum class GuestBeat { hello, play, crush, squabble, makeUp, gossip };

GuestBeat chooseBeat(Brain& brain, const GuestStay& stay, const Pet& host, const GuestBond& bond, bool seen);
BrainEvents playBeat(Brain& brain, GuestBeat beat, const GuestStay& stay, const Pet& host, const GuestBond& bond,
                     const std::vector<Pet>& others);
// The pet's running note of missing a departed pet, and the first postcard due and not shown.
std::optional<MissNote> missNote(const Brain& brain, const core::Uuid& pet);
std::optional<Postcard> duePostcard(const Brain& brain);
// What keeps the pet from leaving now, in this order: no such pet, the comfort pet, any farewell
// under way, the box or a time-out, away, a case open or in its hearing, busy on the desktop; none
// when it may go.
std::optional<GreatFarewellBlock> greatFarewellBlock(const Brain& brain, const core::Uuid& pet);
// The display name of an atlas place, in the application's language.
std::optional<std::string> placeName(std::string_view place);

// The farewell under way when it is this pet's.
std::optional<GreatFarewell> farewellOf(const Brain& brain, const core::Uuid& pet);

// Rolls the plan and stores the farewell; no events when something blocks the pet.
BrainEvents beginGreatFarewell(Brain& brain, const core::Uuid& pet);
// Draws from the day's "farewell" stream: the attempts' outcomes, the filmer, the line seed.
GreatFarewellPlan rollFarewellPlan(Brain& brain, const Pet& leaver);
// How likely the foe is to make peace with the leaver: 0.05 to 0.9.
double peaceChance(const Brain& brain, const Pet& foe, const core::Uuid& leaver);
// Clears the farewell the report is about and applies its outcome while the pet is still here.
BrainEvents endGreatFarewell(Brain& brain, const GreatFarewellReport& report);

// The pet stays: it and its friends remember, the friends warm to it, hugs make peace.
BrainEvents calledOffFarewell(Brain& brain, const GreatFarewell& farewell, const GreatFarewellReport& report);
// The pet is gone: the pets at home remember it, friends miss it, a postcard is on its way, the
// watchers grow closer, and the pet is taken out of the household.
BrainEvents departed(Brain& brain, const GreatFarewell& farewell, const GreatFarewellReport& report);
// The reported truces that count: planned, with a pet still here, the first report of each pet.
std::vector<FarewellTruceAttempt> playedTruces(const Brain& brain, const GreatFarewell& farewell,
                                               const GreatFarewellReport& report);
// Peace after a hug; without a name the memory names the leaver by reference.
BrainEvents makeFarewellPeace(Brain& brain, const core::Uuid& leaver, const core::Uuid& other,
                              const std::optional<std::string>& leaverName);
// Takes the pet out of every household record and of the brain's running state; records that
// merely mention it keep its plain name.
void removePet(Brain& brain, const core::Uuid& pet);

// Marks the postcard with this id shown.
BrainEvents postcardShown(Brain& brain, const core::Uuid& postcard);

// Steps of the brain's clock (`tick`), social step (`socialTick`) and night (`dayTick`).
BrainEvents expireStaleTrips(Brain& brain);
BrainEvents endDueVacations(Brain& brain);
BrainEvents tripTick(Brain& brain);
BrainEvents guestTick(Brain& brain);
BrainEvents tidyTrips(Brain& brain);
void tidyFarewells(Brain& brain);

} // namespace kobble::brain::travel
