#pragma once

#include "brain/mind/reports/ShowOutcome.hpp"

namespace kobble::stage::report {

// A show's curtain fell, at its end or stopped short; a stopped show names no winners.
struct ShowEnded {
    brain::ShowOutcome outcome;
};

} // namespace kobble::stage::report
