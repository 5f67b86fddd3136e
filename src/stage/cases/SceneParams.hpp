#pragma once

#include "content/catalogs/story/SurpriseCatalog.hpp"

#include <string_view>

namespace kobble::stage {

// The text parameters a case scene carries, read as the stage takes them: they come from the
// brain and from content, so nothing in them may throw or run past its range.
struct SceneParams {
    SceneParams() = delete;

    // A whole decimal number with at most one leading sign ("+3" is 3); 0 when it is missing,
    // empty, has anything else in it ("3h") or does not fit.
    static int wholeNumber(const content::SurpriseParams& params, std::string_view key);
};

} // namespace kobble::stage
