#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::ui {

// `kobble debug item NAME[/NAME...]`: where the shown item of that object name (the last name,
// looked for under the one before it) stands on the screen, as "X Y WIDTH HEIGHT" in pixels, so
// that a desktop test can click it with a real pointer; refused while it is out of sight (a list
// scrolled away from it). `kobble debug text NAME[/NAME...]`: the text that shown item reads.
// Both only read the windows.
void addItemDebugVerbs(core::debug::DebugVerbs& verbs);

} // namespace kobble::ui
