#pragma once

#include "brain/household/Household.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "ui/pets/ZidaReads.hpp"
#include "ui/social/HouseholdPeek.hpp"

#include <QVariantMap>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::ui::atlas {

// The friend of the atlas's friends with this id; none once the friend has left the list.
std::optional<friends::Friend> atlasFriend(const std::vector<friends::Friend>& friends, std::string_view id);
// The friend's pets visiting here now: visits from that household, neither ended nor past their
// end, in the service's order.
std::vector<friends::Visit> guestsOf(const friends::Friend& friendHome,
                                     const std::vector<friends::Visit>& incoming, core::Date now);
// The household's own pets away at that friend's, in household order.
std::vector<zida::AwayInfo> visiting(const brain::Household& household, const friends::Friend& friendHome);

// What the friend card shows: {id, name, shared, peek (social::householdPeek, when shared),
// guests: [{id, line}], visitors: [{id, line}]}.
QVariantMap friendCard(const friends::Friend& friendHome, const std::vector<friends::Visit>& guests,
                       const std::vector<zida::AwayInfo>& visitors, const social::FurOf& furOf);

} // namespace kobble::ui::atlas
