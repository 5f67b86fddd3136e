#pragma once

#include "stage/chases/ChaseSituation.hpp"

#include <optional>
#include <vector>

namespace kobble::stage {

// Draws the runner's next move from weighted candidates: sprints early, leaving a surface it
// lingers on, daring moves as the chase goes on, each trick at most once.
namespace ChasePlanner {

struct Candidate {
    ChaseMove move;
    double weight = 0;
    bool operator==(const Candidate&) const = default;
};

// In move order; a move may appear more than once.
std::vector<Candidate> candidates(const ChaseSituation& situation);
// `pick` is a uniform draw in [0, 1); `forced` wins when it is a candidate.
ChaseMove next(const ChaseSituation& situation, double pick, std::optional<ChaseMove> forced = std::nullopt);

} // namespace ChasePlanner

} // namespace kobble::stage
