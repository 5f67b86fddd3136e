#pragma once

#include "brain/group/shows/ShowFacts.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "core/Uuid.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// A show as the planner cast it and settled it in advance; the stage only reads it. It holds pet
// ids, never pets. Made only by `ShowPlanner::plan`.
struct ShowPlan {
    core::Uuid id;
    content::ShowDefinition show;
    bool full = false;
    // Role name ("host", "judge", ...) to the pet playing it.
    std::map<std::string, core::Uuid> roles;
    // In the order they were drawn.
    std::vector<core::Uuid> contestants;
    std::vector<std::vector<core::Uuid>> teams;
    // Everyone cast without a part, in shuffled order.
    std::vector<core::Uuid> audience;
    std::map<core::Uuid, int> scores;
    std::vector<core::Uuid> winners;
    // Positions in the show's text lists, read by position per piece.
    std::vector<int> picks;
    std::vector<int> rolls;
    // Seeds the stage's own generator, so the same plan plays the same way.
    std::uint64_t seed = 0;
    ShowFacts facts;

    std::optional<core::Uuid> winner() const;
    std::optional<core::Uuid> role(std::string_view name) const;
    // Everyone who performs, each once: role holders by role name, then contestants, then teams.
    std::vector<core::Uuid> cast() const;
};

} // namespace kobble::brain
