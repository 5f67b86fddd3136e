/*
 * Lists the household's pets that are away or free to leave, and tells whether one more may visit
 * a friend. Trip records come first for places and times, and the pet's own status fills in where
 * a record is missing. Two limits apply, one over all away pets and one per friend; the yes-or-no
 * check, the refusal text and the status line all count against the same two constants. Nothing is
 * cached, so each answer reflects the brain or household passed in.
 */
#include "app/friends/FriendsAway.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"

#include <algorithm>

namespace kobble::app::friendsAway {

using content::L;

namespace {

// Filters a local list, so the brain's own trips stay as they are. Only trip records are counted:
// a pet away without one isn't in the result.
std::vector<brain::AwayTrip> tripsAt(const brain::Brain& brain, const std::string& friendID) {
    auto trips = brain::travel::trips(brain);
    std::erase_if(trips, [&](const brain::AwayTrip& trip) { return trip.friendID != friendID; });
    return trips;
}

std::string timeOf(const brain::Brain& brain, core::Date at) {
    return core::ClockTexts{.calendar = brain.calendar()}.time(at);
}

// Tries the most exact source first: the atlas name, the friend's name on the trip, the friend
// list, then a general phrase. A vacation whose place has no name falls through to the trip's
// friendName. Without a trip, a pet visiting "f7" reads as "Ana" if `friends` holds f7 under that
// name, and as "a friend's" if the list is empty.
std::string placeOf(const brain::Pet& pet, const std::optional<brain::AwayTrip>& trip,
                    const std::vector<friends::Friend>& friends) {
    if (trip && trip->place) {
        if (auto name = brain::travel::placeName(*trip->place)) return *name;
    }
    if (trip) return trip->friendName;
    if (const auto* visiting = pet.status.as<brain::PetStatus::Visiting>()) {
        const auto found = std::ranges::find(friends, visiting->friendID, &friends::Friend::id);
        if (found != friends.end()) return found->displayName;
    }
    return L("a friend's");
}

} // namespace

std::vector<AwayInfo> awayZida(const brain::Brain& brain, const std::vector<friends::Friend>& friends) {
    std::vector<AwayInfo> away;
    for (const brain::Pet& pet : brain::travel::awayZida(brain)) {
        const auto trip = brain::travel::trip(brain, pet.id);
        const auto* visiting = pet.status.as<brain::PetStatus::Visiting>();
        // Without a trip record the start is the pet's moodSince and the end comes from its
        // visiting status. A pet with neither gets the present moment as its end, so `until`
        // always holds a date.
        away.push_back({
            .pet = pet,
            .place = placeOf(pet, trip, friends),
            .since = trip ? trip->since : pet.moodSince,
            .until = trip       ? trip->until
                     : visiting ? visiting->until
                                : brain.now(),
            .visit = trip && !trip->place ? std::optional(trip->visit) : std::nullopt,
            .spot = trip ? brain::travel::spot(*trip) : std::nullopt,
        });
    }
    return away;
}

std::vector<brain::Pet> zidaHere(const brain::Household& household,
                                 const std::function<bool(const core::Uuid&)>& onErrand) {
    std::vector<brain::Pet> here;
    for (const brain::Pet& pet : household.zida) {
        const bool free = pet.status.is<brain::PetStatus::Home>() || pet.status.is<brain::PetStatus::Out>();
        // The status is tested first, so `onErrand` is asked only about pets at home or out. It
        // must hold a callable: an empty std::function throws when called.
        if (free && !onErrand(pet.id)) here.push_back(pet);
    }
    return here;
}

// Both counts must be below their limits before the new pet leaves. With 4 away and 1 at this
// friend's the answer is yes, filling both; with 5 away it is no, whoever the friend is.
bool canSendVisit(const brain::Brain& brain, const friends::Friend& friendHome) {
    return brain::travel::awayZida(brain).size() < awayAtOnce &&
           tripsAt(brain, friendHome.id).size() < atOneFriends;
}

// None means no limit is reached. The household limit is reported first, even when the friend's is
// reached too; a null friend leaves only the household limit to test.
std::optional<std::string> visitLimitReason(const brain::Brain& brain, const friends::Friend* friendHome) {
    // No friends are passed because only the count and the end times are used here, not the place
    // names.
    const auto away = awayZida(brain, {});
    if (away.size() >= awayAtOnce) {
        // At least awayAtOnce entries exist here, so min_element can't return the end iterator,
        // which must not be dereferenced.
        const auto first = std::ranges::min_element(away, {}, &AwayInfo::until);
        return L("{count} pets are away, and {limit} is the most at once. The first is back at {time}.",
                 {{"count", content::LN(away.size())},
                  {"limit", content::LN(awayAtOnce)},
                  {"time", timeOf(brain, first->until)}});
    }
    if (friendHome == nullptr) return std::nullopt;
    const auto there = tripsAt(brain, friendHome->id);
    if (there.size() < atOneFriends) return std::nullopt;
    const auto first = std::ranges::min_element(there, {}, &brain::AwayTrip::until);
    return L("{count} of your pets are already at {name}'s. The first is back at {time}.",
             {{"count", content::LN(there.size())},
              {"name", friendHome->displayName},
              {"time", timeOf(brain, first->until)}});
}

std::string visitLimitLine(const brain::Brain& brain, const friends::Friend* friendHome) {
    std::string line =
        L("Away now: {count} of {limit}", {{"count", content::LN(brain::travel::awayZida(brain).size())},
                                           {"limit", content::LN(awayAtOnce)}});
    if (friendHome == nullptr) return line;
    return line + " · " +
           L("at {name}'s: {count} of {limit}",
             {{"name", friendHome->displayName},
              {"count", content::LN(tripsAt(brain, friendHome->id).size())},
              {"limit", content::LN(atOneFriends)}});
}

} // namespace kobble::app::friendsAway
