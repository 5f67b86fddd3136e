#pragma once

#include "brain/life/fame/GreatFarewell.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// What the farewell scene plays: the leaver, who sees it off, who it tries to make peace with and
// how that goes, who films, the seed of its lines, and the names of every pet that may appear.
struct FarewellScript {
    core::Uuid leaver;
    std::vector<core::Uuid> friends;
    std::vector<core::Uuid> foes;
    std::vector<brain::FarewellTruceAttempt> attempts;
    std::optional<core::Uuid> filmer;
    int lineSeed = 0;
    std::map<core::Uuid, std::string> names;

    bool operator==(const FarewellScript&) const = default;
};

} // namespace kobble::stage
