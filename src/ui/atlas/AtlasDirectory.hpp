#pragma once

#include "brain/household/Household.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "friends/records/Friend.hpp"
#include "ui/atlas/AtlasFilter.hpp"
#include "ui/atlas/AtlasPin.hpp"
#include "ui/pets/ZidaReads.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::ui::atlas {

// One row of the atlas's list and one pin of its map.
struct AtlasEntry {
    AtlasPin pin;
    std::string title;
    std::string subtitle;
    std::string symbol;
    content::atlas::MapPoint point;
    bool operator==(const AtlasEntry&) const = default;
};

// The household's pets that are not away, in household order.
std::vector<brain::Pet> zidaHere(const brain::Household& household);
// The away pets on vacation at the place, in household order.
std::vector<zida::AwayInfo> vacationers(const brain::Household& household, std::string_view place);

// The pin of where an away pet is: its vacation's place, else the cottage of the friend it visits;
// none when neither is known.
std::optional<AtlasPin> whereAway(const brain::Household& household, const zida::AwayInfo& away);

// Where the pin stands on the map: the home in the middle, a place at its spot, a friend's cottage
// at its slot's; none for a place the atlas does not have.
std::optional<content::atlas::MapPoint> point(const AtlasPin& pin);

// The colour of the pin's disc or tile, "#RRGGBB": a place's own, a friend's cottage one of six
// chosen by its id; none for the home, which wears the theme's.
std::string tint(const AtlasPin& pin);

// The home, then the places in the atlas's order, then the friends' cottages in the order given,
// kept by the filter: "mine" and "away" keep only the places and cottages where own pets are. A
// query keeps the entries whose title and subtitle, joined by a blank, hold it whatever the case
// and accents.
std::vector<AtlasEntry> entries(const brain::Household& household,
                                const std::vector<friends::Friend>& friends, AtlasFilter filter,
                                std::string_view query);

} // namespace kobble::ui::atlas
