/*
 * Answers lookups on a settled plan without changing it. A missing winner or role gives none, and
 * with several winners only the first is returned.
 */
#include "brain/group/shows/ShowPlan.hpp"

#include <algorithm>

namespace kobble::brain {

std::optional<core::Uuid> ShowPlan::winner() const {
    if (winners.empty()) return std::nullopt;
    return winners.front();
}

std::optional<core::Uuid> ShowPlan::role(std::string_view name) const {
    const auto found = roles.find(std::string(name));
    if (found == roles.end()) return std::nullopt;
    return found->second;
}

std::vector<core::Uuid> ShowPlan::cast() const {
    std::vector<core::Uuid> all;
    const auto add = [&](const core::Uuid& id) {
        // The first mention fixes a pet's place, so a role holder who also competes stays among
        // the role holders.
        if (std::ranges::find(all, id) == all.end()) all.push_back(id);
    };
    // The map already runs in byte order of the role names.
    for (const auto& [name, pet] : roles) add(pet);
    for (const core::Uuid& pet : contestants) add(pet);
    for (const auto& team : teams)
        for (const core::Uuid& pet : team) add(pet);
    return all;
}

} // namespace kobble::brain
