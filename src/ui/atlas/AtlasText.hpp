#pragma once

#include "brain/pets/Pet.hpp"
#include "brain/travel/VacationLength.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "friends/records/Friend.hpp"
#include "ui/pets/ZidaReads.hpp"

#include <string>
#include <vector>

// The atlas's short texts, in the user's language.
namespace kobble::ui::atlas {

// The names of the pets at home as a list, or "Everyone is away.".
std::string homeSummary(const std::vector<brain::Pet>& here);
// The place's description, or who is there and the earliest return: "Miso and Bean there, back at 18:30".
std::string placeSummary(const content::atlas::Place& place, const std::vector<zida::AwayInfo>& there);
// The pets the friend's last shared household names, as a list, or "Their cottage".
std::string friendSummary(const friends::Friend& friendHome);
// "Sam's cottage. Pip and Dot": the cottage's name for screen readers and its tooltip.
std::string friendLabel(const friends::Friend& friendHome);
// Where a pet that is not away is: "in its box", "out on the desktop" or "at home".
std::string status(const brain::Pet& pet);
std::string length(brain::VacationLength length);
// "Left 14:00 · back 16:00".
std::string leftAndBack(const zida::AwayInfo& away);

} // namespace kobble::ui::atlas
