#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/life/fame/FarewellLog.hpp"
#include "brain/life/fame/GreatFarewell.hpp"
#include "brain/travel/GreatFarewellBlock.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Travel, guests and the great farewell: operations on the brain's state.
namespace kobble::brain {
struct GreatFarewellReport;
}

namespace kobble::brain::travel {

bool isAwayOnVisit(const Brain& brain, const core::Uuid& pet);
// The pet may leave the desktop for a while: it is at home or out, not in a time-out, not keeping
// apart, not busy on the desktop, and no case or running surprise holds it.
bool canGoOnVisit(const Brain& brain, const core::Uuid& pet);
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
