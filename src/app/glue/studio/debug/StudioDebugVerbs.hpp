#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class Studio;

// `kobble debug studio [BACKDROP]`: studio mode as its hot key works it, or with a backdrop named.
void addStudioDebugVerbs(core::debug::DebugVerbs& verbs, Studio& studio);

} // namespace kobble::app
