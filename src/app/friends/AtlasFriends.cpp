#include "app/friends/AtlasFriends.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/services/household/Friends.hpp"
#include "app/settings/AppSettings.hpp"
#include "core/text/Folding.hpp"

#include <string>

namespace kobble::app {

std::vector<friends::Friend> atlasFriends(const Doors& doors, const Friends& service) {
    const bool joined = doors.household.settings().friendsDisplayName.has_value();
    if (!joined || !doors.online.online() || !doors.online.oldEnough()) return {};
    const std::vector<friends::Friend> accepted = service.atlasFriends();
    std::vector<std::string> names;
    names.reserve(accepted.size());
    for (const friends::Friend& friendHome : accepted)
        names.push_back(friendHome.displayName);
    std::vector<friends::Friend> sorted;
    sorted.reserve(accepted.size());
    for (const std::size_t index : core::collatedOrder(names)) sorted.push_back(accepted[index]);
    return sorted;
}

} // namespace kobble::app
