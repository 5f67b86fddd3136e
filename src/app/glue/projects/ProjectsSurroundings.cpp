/*
 * Passes the hub's current snapshot to the model on each call; no answer is kept.
 */
#include "app/glue/projects/ProjectsSurroundings.hpp"

#include "app/model/AppModel.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

ProjectsSurroundings::~ProjectsSurroundings() = default;

bool ModelProjectsSurroundings::blocked() const { return model_.blocked(hub_->snapshot()); }

} // namespace kobble::app
