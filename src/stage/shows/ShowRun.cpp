/*
 * Packs a run into the outcome of a show, taking the roles and contestants from the plan and the
 * results from what the piece settled.
 */
#include "stage/shows/ShowRun.hpp"

namespace kobble::stage {

// Scores and answers are passed on for a stopped show too.
brain::ShowOutcome ShowRun::outcome(bool finished) const {
    return brain::ShowOutcome{.show = plan.show.id,
                              .name = plan.show.name,
                              .roles = plan.roles,
                              .contestants = plan.contestants,
                              .winners = finished ? winners : std::vector<core::Uuid>{},
                              .scores = scores,
                              .finished = finished,
                              .youGotIt = youGotIt,
                              .answers = answers.empty() ? std::nullopt : std::optional{answers}};
}

} // namespace kobble::stage
