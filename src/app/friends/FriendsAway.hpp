#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// One of the household's pets away: at a friend's household, or on vacation at an atlas place.
struct AwayInfo {
    brain::Pet pet;
    // The place's name on vacation, else the friend household's.
    std::string place;
    core::Date since;
    core::Date until;
    // The friends service's visit; none on vacation or without a trip record.
    std::optional<std::string> visit;
    // The atlas place of a vacation, when the atlas still has it.
    std::optional<content::atlas::Place> spot;
};

namespace friendsAway {

inline constexpr std::size_t awayAtOnce = 5;
inline constexpr std::size_t atOneFriends = 2;

// The household's away pets, in household order; `friends` names a friend a pet went to when its
// trip record is missing.
std::vector<AwayInfo> awayZida(const brain::Brain& brain, const std::vector<friends::Friend>& friends);
// The pets at home or out, in household order, none of them on an errand.
std::vector<brain::Pet> zidaHere(const brain::Household& household,
                                 const std::function<bool(const core::Uuid&)>& onErrand);
bool canSendVisit(const brain::Brain& brain, const friends::Friend& friendHome);
std::optional<std::string> visitLimitReason(const brain::Brain& brain, const friends::Friend* friendHome);
// "Away now: 3 of 5", then " · at Ana's: 1 of 2" when a friend is given.
std::string visitLimitLine(const brain::Brain& brain, const friends::Friend* friendHome);

} // namespace friendsAway
} // namespace kobble::app
