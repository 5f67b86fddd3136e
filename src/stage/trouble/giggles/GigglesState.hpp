#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::stage {

// The giggles scene of one surprise run: who is in it, who still laughs, whom the user caught and
// where each caught pet is in its shame.
struct GigglesState {
    enum class Phase { whispering, laughing, over };
    enum class Shame { running, hiding, returning, back };

    Phase phase = Phase::whispering;
    std::vector<core::Uuid> members;        // in cast order
    std::map<core::Uuid, std::string> roles; // the role each member plays
    std::set<core::Uuid> laughing;
    std::map<core::Uuid, Shame> shamed;
    std::optional<std::string> caught; // the role of the first caught pet that has one
    int beat = 0;
    core::Date fitEnds = core::Date::fromSeconds(1e12);
    int lookRound = 0; // a delayed whisper step started under another round does nothing
    bool recovered = false;
};

} // namespace kobble::stage
