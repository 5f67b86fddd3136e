/*
 * Defines both virtual destructors here, so neither is inline.
 */
#include "app/share/VideoRenders.hpp"

namespace kobble::app {

VideoRenders::Job::~Job() = default;
VideoRenders::~VideoRenders() = default;

} // namespace kobble::app
