#pragma once

#include <string>
#include <string_view>

namespace kobble::stage {

// Names of held things cut to fit a tag.
struct HeldName {
    // The name on one line, cut to `limit` characters with "…" inside the base name, keeping a
    // short extension (".pdf") and the last few characters before it.
    static std::string shorten(std::string_view name, int limit);
};

// The length of a video as a clock text: "1:15", "1:02:05".
struct HeldDuration {
    static std::string text(double seconds);
};

} // namespace kobble::stage
