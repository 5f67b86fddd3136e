#pragma once

#include <optional>
#include <string>

namespace kobble::stage {

// The other side's kit as the score service names it: "kit:#RRGGBB" with an optional second
// "#RRGGBB" for the band. Anything else is read as a plain white kit.
struct RivalKit {
    std::string shirt = "#FFFFFF";
    std::string band = "#1B1B1B";

    bool operator==(const RivalKit&) const = default;

    static RivalKit of(const std::optional<std::string>& text);
};

} // namespace kobble::stage
