/*
 * Works out what the atlas lists and where it stands on the map, from the household and the
 * friends handed in. Nothing is kept between calls, so the results are as fresh as the arguments.
 * The entries are built in a fixed order, home, places, cottages, each group under its own filter
 * test, and the query then thins out the whole list.
 */
#include "ui/atlas/AtlasDirectory.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Ascii.hpp"
#include "core/text/Folding.hpp"
#include "ui/atlas/AtlasText.hpp"
#include "ui/atlas/FriendCard.hpp"

#include <algorithm>
#include <array>

namespace kobble::ui::atlas {

// Tests for the two away statuses, so a pet out on the desktop still counts as here, as does one
// of any other status. The pets are copies.
std::vector<brain::Pet> zidaHere(const brain::Household& household) {
    std::vector<brain::Pet> here;
    for (const brain::Pet& pet : household.zida)
        if (!pet.status.is<brain::PetStatus::Visiting>() && !pet.status.is<brain::PetStatus::Vacation>())
            here.push_back(pet);
    return here;
}

std::vector<zida::AwayInfo> vacationers(const brain::Household& household, std::string_view place) {
    std::vector<zida::AwayInfo> there = zida::awayZida(household);
    // A pet visiting a friend has no spot, and an empty optional is unequal to any place, so it is
    // dropped here as well.
    std::erase_if(there, [&](const zida::AwayInfo& away) { return away.spot != place; });
    return there;
}

std::optional<content::atlas::MapPoint> point(const AtlasPin& pin) {
    switch (pin.kind) {
    case AtlasPin::Kind::home: return content::atlas::MapPoint{0.5, 0.5};
    case AtlasPin::Kind::place:
        if (const auto place = content::atlas::Place::withID(pin.id)) return content::atlas::MapPoint{place->x, place->y};
        return std::nullopt;
    case AtlasPin::Kind::friendHome: return content::atlas::AtlasLayout::point(pin.id);
    }
    return std::nullopt;
}

std::string tint(const AtlasPin& pin) {
    // The array takes its length from the layout's tint count, which must stay at six: a higher
    // count would leave empty colours at the end, a lower one would not compile.
    static constexpr std::array<std::string_view, content::atlas::AtlasLayout::tints> kCottages{
        "#F6C445", "#C9A7F5", "#74E0B4", "#FF9A62", "#7EC8F5", "#FF8FAB"};
    switch (pin.kind) {
    case AtlasPin::Kind::home: return {};
    case AtlasPin::Kind::place: {
        const auto place = content::atlas::Place::withID(pin.id);
        return place ? std::string(place->tint) : std::string();
    }
    case AtlasPin::Kind::friendHome:
        return std::string(kCottages[static_cast<std::size_t>(content::atlas::AtlasLayout::tint(pin.id))]);
    }
    return {};
}

std::optional<AtlasPin> whereAway(const brain::Household& household, const zida::AwayInfo& away) {
    // The spot goes first; only a pet without one is looked up in the household for its visit.
    if (away.spot) return AtlasPin::place(*away.spot);
    const brain::Pet* pet = household.pet(away.pet);
    const auto* trip = pet ? pet->status.as<brain::PetStatus::Visiting>() : nullptr;
    if (trip == nullptr) return std::nullopt;
    return AtlasPin::friendHome(trip->friendID);
}

namespace {

// A friend's cottage: who of the household it last shared, then where own pets stay there.
AtlasEntry cottage(const friends::Friend& friendHome, const std::vector<zida::AwayInfo>& visitors) {
    std::string subtitle = friendSummary(friendHome);
    for (const zida::AwayInfo& away : visitors) subtitle += " · " + zida::spoken(away);
    const AtlasPin pin = AtlasPin::friendHome(friendHome.id);
    return {pin, friendHome.displayName, std::move(subtitle), "house.fill", *point(pin)};
}

} // namespace

std::vector<AtlasEntry> entries(const brain::Household& household,
                                const std::vector<friends::Friend>& friends, AtlasFilter filter,
                                std::string_view query) {
    std::vector<AtlasEntry> found;
    // The home goes in even when no pet is there; only "friends" and "away" leave it out.
    if (filter == AtlasFilter::all || filter == AtlasFilter::mine)
        found.push_back({AtlasPin::home(),
                         content::L("place|Home"),
                         homeSummary(zidaHere(household)),
                         "house.fill",
                         {0.5, 0.5}});
    if (filter != AtlasFilter::friends) {
        for (const content::atlas::Place& place : content::atlas::Place::all()) {
            const auto there = vacationers(household, place.id);
            // With two pets at one place and none elsewhere, "mine" and "away" keep that single
            // place, while "all" keeps every place.
            if (filter != AtlasFilter::all && there.empty()) continue;
            found.push_back({AtlasPin::place(std::string(place.id)), place.name(), placeSummary(place, there),
                             std::string(place.symbol), {place.x, place.y}});
        }
    }
    const bool everyCottage = filter == AtlasFilter::all || filter == AtlasFilter::friends;
    for (const friends::Friend& friendHome : friends) {
        // The visitors are gathered under every filter, since they also go into the cottage's
        // subtitle.
        const auto visitors = visiting(household, friendHome);
        if (everyCottage || !visitors.empty()) found.push_back(cottage(friendHome, visitors));
    }
    const std::string_view wanted = core::trimmedAscii(query);
    // A query of nothing but blanks filters nothing.
    if (wanted.empty()) return found;
    const std::string folded = core::foldText(wanted);
    std::erase_if(found, [&](const AtlasEntry& entry) {
        // Subtitles count too, so a cottage can be found by the words about the pets staying
        // there. The home gets no exemption and drops out when it does not match.
        return core::foldText(entry.title + " " + entry.subtitle).find(folded) == std::string::npos;
    });
    return found;
}

} // namespace kobble::ui::atlas
