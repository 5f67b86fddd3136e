/*
 * Passes the show glue's requests straight on to the show nights, the cast and the stage's timer,
 * adding no checks or order of its own between them.
 */
#include "app/glue/shows/ShowSurroundings.hpp"

#include "app/glue/cast/CastPresence.hpp"
#include "app/shows/ShowNights.hpp"

#include <utility>

namespace kobble::app {

ShowSurroundings::~ShowSurroundings() = default;

std::vector<int> StageShowSurroundings::takePicks() { return nights_.takePicks(); }

void StageShowSurroundings::endCallIn() { cast_.endCallIn(); }

void StageShowSurroundings::updateNextShow() { nights_.updateNextShow(); }

void StageShowSurroundings::later(double seconds, std::function<void()> job) {
    later_.after(seconds, std::move(job));
}

} // namespace kobble::app
