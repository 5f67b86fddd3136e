#pragma once

#include "content/validator/ContentValidator.hpp"

namespace kobble::content {

struct ShowCatalog;

// The checks of the shows: each show's id, piece, category, hours and name, its texts (the lines
// pets say by the pet-line rules, the others by banned words and length), its questions and
// parameters, and the keys its piece reads. Pure functions, for any thread.
struct ShowChecks {
    ShowChecks() = delete;

    static ContentValidator::Issues issues(const ShowCatalog& shows, const ContentValidator::Names& names);
};

} // namespace kobble::content
