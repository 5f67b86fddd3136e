/*
 * Gathers what the card of one friend shows. `atlasFriend` finds the friend, `guestsOf` and
 * `visiting` pick the pets staying on either side, and `friendCard` turns their results into a map
 * for QML. The functions keep no state, so the card is as current as the lists and the time given
 * to them.
 */
#include "ui/atlas/FriendCard.hpp"

#include "brain/pets/Pet.hpp"
#include "content/text/Localization.hpp"
#include "ui/atlas/AtlasDirectory.hpp"
#include "ui/kit/Utf8.hpp"

#include <QVariantList>

#include <algorithm>

namespace kobble::ui::atlas {
namespace {

QVariantMap visitLine(const std::string& id, const std::string& text) {
    return {{"id", qUtf8(id)}, {"line", qUtf8(text)}};
}

} // namespace

std::optional<friends::Friend> atlasFriend(const std::vector<friends::Friend>& friends, std::string_view id) {
    const auto found = std::ranges::find(friends, id, &friends::Friend::id);
    if (found == friends.end()) return std::nullopt;
    // A copy, so the result does not depend on the list it was found in.
    return *found;
}

std::vector<friends::Visit> guestsOf(const friends::Friend& friendHome,
                                     const std::vector<friends::Visit>& incoming, core::Date now) {
    std::vector<friends::Visit> here;
    // An end equal to `now` already counts as past: a visit until 18:00 is gone from the list at
    // 18:00.
    for (const friends::Visit& visit : incoming)
        if (visit.from == friendHome.id && !visit.ended && visit.end > now) here.push_back(visit);
    return here;
}

std::vector<zida::AwayInfo> visiting(const brain::Household& household, const friends::Friend& friendHome) {
    std::vector<zida::AwayInfo> there = zida::awayZida(household);
    // Whole pins are compared, kind and id, so a place whose id happened to equal the friend's
    // would not match. Erasing leaves the remaining pets in their order.
    std::erase_if(there, [&](const zida::AwayInfo& away) {
        return whereAway(household, away) != AtlasPin::friendHome(friendHome.id);
    });
    return there;
}

QVariantMap friendCard(const friends::Friend& friendHome, const std::vector<friends::Visit>& guests,
                       const std::vector<zida::AwayInfo>& visitors, const social::FurOf& furOf) {
    QVariantList here;
    for (const friends::Visit& visit : guests)
        here.push_back(visitLine(visit.id, content::L("{name} is visiting here until {time}.",
                                                 {{"name", visit.pet.name}, {"time", zida::shortTime(visit.end)}})));
    // These lines carry the pet's id, while the guests' lines above carry the visit's id.
    QVariantList there;
    for (const zida::AwayInfo& away : visitors)
        there.push_back(visitLine(away.pet.text(), content::L("{name} is visiting there until {time}.",
                                                         {{"name", away.name}, {"time", zida::shortTime(away.until)}})));
    // Without a shared household `peek` is an empty map, so `shared` is what tells the two cases
    // apart.
    return {{"id", qUtf8(friendHome.id)},
            {"name", qUtf8(friendHome.displayName)},
            {"shared", friendHome.summary.has_value()},
            {"peek", friendHome.summary ? social::householdPeek(*friendHome.summary, furOf) : QVariantMap{}},
            {"guests", here},
            {"visitors", there}};
}

} // namespace kobble::ui::atlas
