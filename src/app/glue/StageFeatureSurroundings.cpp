/*
 * Anchors the abstract interface's virtual destructor in one translation unit.
 */
#include "app/glue/StageFeatureSurroundings.hpp"

namespace kobble::app {

StageFeatureSurroundings::~StageFeatureSurroundings() = default;

} // namespace kobble::app
