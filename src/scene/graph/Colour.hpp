#pragma once

#include <QColor>
#include <string_view>

namespace kobble::scene {

// "#RRGGBB" as an opaque colour, or "#RRGGBBAA" with its opacity last ('#' at either end
// ignored). Text that does not start with hex digits is opaque black.
QColor hexColour(std::string_view text);

} // namespace kobble::scene
