/*
 * Builds the atlas's short texts from records passed in, keeping no state of its own. The
 * summaries collect names and join them through `listed`; with no names they fall back to a
 * sentence or the place's description. Choices and patterns pass through `L`, with the names and
 * times filled into its placeholders.
 */
#include "ui/atlas/AtlasText.hpp"

#include "content/text/Localization.hpp"
#include "ui/atlas/AtlasFilter.hpp"
#include "ui/home/cards/HomeText.hpp"

#include <algorithm>

namespace kobble::ui::atlas {

using content::L;

std::string title(AtlasFilter filter) {
    switch (filter) {
    case AtlasFilter::all: return L("All");
    case AtlasFilter::mine: return L("My pets");
    case AtlasFilter::friends: return L("Friends");
    case AtlasFilter::away: return L("Away");
    }
    // Reached by a value that matches no case, which gives an empty title.
    return {};
}

std::string homeSummary(const std::vector<brain::Pet>& here) {
    if (here.empty()) return L("Everyone is away.");
    std::vector<std::string> names;
    for (const brain::Pet& pet : here) names.push_back(pet.name);
    return listed(names);
}

std::string placeSummary(const content::atlas::Place& place, const std::vector<zida::AwayInfo>& there) {
    if (there.empty()) return place.blurb();
    std::vector<std::string> names;
    for (const zida::AwayInfo& away : there) names.push_back(away.name);
    // The list is not empty here, so `first` can be dereferenced. With pets back at 20:00 and
    // 18:30 it points at the second, and the text tells 18:30.
    const auto first = std::ranges::min_element(there, {}, &zida::AwayInfo::until);
    return L("{names} there, back at {time}", {{"names", listed(names)}, {"time", zida::shortTime(first->until)}});
}

// A friend who has shared no household and one whose household lists no pets get the same text, as
// both leave `names` empty.
std::string friendSummary(const friends::Friend& friendHome) {
    std::vector<std::string> names;
    if (friendHome.summary)
        for (const friends::PetSummary& pet : friendHome.summary->zida)
            names.push_back(pet.name);
    if (names.empty()) return L("Their cottage");
    return listed(names);
}

std::string friendLabel(const friends::Friend& friendHome) {
    return L("{name}'s cottage. {summary}", {{"name", friendHome.displayName}, {"summary", friendSummary(friendHome)}});
}

std::string status(const brain::Pet& pet) {
    if (pet.status.isInBox()) return L("in its box");
    if (pet.status.is<brain::PetStatus::Out>()) return L("out on the desktop");
    // The fallback for a status the two tests above do not catch.
    return L("at home");
}

std::string length(brain::VacationLength length) {
    switch (length) {
    case brain::VacationLength::oneHour: return L("1 hour");
    case brain::VacationLength::twoHours: return L("2 hours");
    case brain::VacationLength::fourHours: return L("4 hours");
    }
    return {};
}

std::string leftAndBack(const zida::AwayInfo& away) {
    return L("Left {left} · back {back}", {{"left", zida::shortTime(away.since)}, {"back", zida::shortTime(away.until)}});
}

} // namespace kobble::ui::atlas
