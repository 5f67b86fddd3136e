/*
 * Lists friends in the collated order of their display names, or none unless the user has a
 * friends display name, is online and is old enough.
 */
#include "app/model/AppModel.hpp"

#include "core/text/Folding.hpp"

namespace kobble::app {

std::vector<friends::Friend> AppModel::atlasFriends() const {
    const bool joined = settings_.friendsDisplayName.has_value();
    if (!joined || !isOnline() || ageStatus() != AgeGate::Status::oldEnough) return {};
    const std::vector<friends::Friend> accepted = services_.friends->atlasFriends();
    std::vector<std::string> names;
    names.reserve(accepted.size());
    for (const friends::Friend& friendHome : accepted)
        names.push_back(friendHome.displayName);
    std::vector<friends::Friend> sorted;
    sorted.reserve(accepted.size());
    // The order is a list of positions in names, which match those in accepted.
    for (const std::size_t index : core::collatedOrder(names)) sorted.push_back(accepted[index]);
    return sorted;
}

} // namespace kobble::app
