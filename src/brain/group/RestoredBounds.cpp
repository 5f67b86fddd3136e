// A household read from a file or a backup may hold crews, truces and shows no brain made: too
// many, strangers, repeats, a pet at peace with itself. They are cut back to what the operations keep.
#include "brain/group/GroupLife.hpp"
#include "brain/group/shows/ShowHistory.hpp"

#include "brain/household/Household.hpp"
#include "core/Log.hpp"

#include <algorithm>
#include <string>

namespace kobble::brain::group {
namespace {

constexpr std::string_view kLogArea = "household";

void logDropped(std::size_t count, std::string_view what) {
    if (count > 0) core::log(core::LogLevel::warning, kLogArea, "dropped " + std::to_string(count) + " " + std::string(what) + " on reading");
}

// The crew's first four distinct members that are pets of the household.
void boundMembers(const Household& household, Crew& crew) {
    std::vector<core::Uuid> kept;
    for (const core::Uuid& member : crew.members) {
        if (kept.size() == maxCrewSize) break;
        if (household.pet(member) != nullptr && std::ranges::find(kept, member) == kept.end()) kept.push_back(member);
    }
    crew.members = std::move(kept);
}

} // namespace

void boundRestored(Household& household) {
    if (auto& crews = household.crews) {
        const std::size_t read = crews->size();
        if (crews->size() > maxRestoredCrews) crews->resize(maxRestoredCrews);
        for (Crew& crew : *crews) boundMembers(household, crew);
        std::erase_if(*crews, [](const Crew& crew) { return crew.members.size() < 2; });
        logDropped(read - crews->size(), "crews");
    }
    if (auto& truces = household.truces) {
        const std::size_t read = truces->size();
        if (truces->size() > maxRestoredTruces) truces->resize(maxRestoredTruces);
        std::erase_if(*truces, [&](const Truce& t) {
            return t.a == t.b || household.pet(t.a) == nullptr || household.pet(t.b) == nullptr;
        });
        logDropped(read - truces->size(), "truces");
    }
    if (auto& shows = household.shows) {
        const std::size_t read = shows->records.size();
        keepNewestShows(*shows);
        logDropped(read - shows->records.size(), "show records");
    }
}

} // namespace kobble::brain::group
