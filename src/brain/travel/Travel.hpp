#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/life/fame/FarewellLog.hpp"
#include "brain/travel/GreatFarewellBlock.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>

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
// under way, the box or a time-out, away, an open case, busy on the desktop; none when it may go.
std::optional<GreatFarewellBlock> greatFarewellBlock(const Brain& brain, const core::Uuid& pet);
// The display name of an atlas place, in the application's language.
std::optional<std::string> placeName(std::string_view place);

BrainEvents beginGreatFarewell(Brain& brain, const core::Uuid& pet);
BrainEvents endGreatFarewell(Brain& brain, const GreatFarewellReport& report);
BrainEvents postcardShown(Brain& brain, const core::Uuid& pet);

// Steps of the brain's clock (`tick`), social step (`socialTick`) and night (`dayTick`).
BrainEvents expireStaleTrips(Brain& brain);
BrainEvents endDueVacations(Brain& brain);
BrainEvents tripTick(Brain& brain);
BrainEvents guestTick(Brain& brain);
BrainEvents tidyTrips(Brain& brain);
void tidyFarewells(Brain& brain);

} // namespace kobble::brain::travel
