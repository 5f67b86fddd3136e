#pragma once

#include "brain/life/justice/CourtEntry.hpp"
#include "brain/mind/reports/CaseAnswers.hpp"
#include "content/household/PoliceCrew.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

namespace kobble::brain {

// The whole outcome of a hearing, decided before anything is shown; never stored.
struct HearingPlan {
    CaseVerdict verdict = CaseVerdict::warning;
    content::PoliceCrew crew;
    // On the stool, when the verdict sends a pet there and no court follows.
    std::optional<int> minutes;
    std::optional<CourtPlan> court;
    // The pets that watch the court; empty without one.
    std::vector<core::Uuid> audience;

    bool operator==(const HearingPlan&) const = default;
};

} // namespace kobble::brain
