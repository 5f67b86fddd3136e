#pragma once

#include <QColor>
#include <string_view>

namespace kobble::render {

// "#RRGGBB" as an opaque colour, or "#RRGGBBAA" with its opacity last ('#' at either end
// ignored). Text that does not start with hex digits is opaque black. Props and scene nodes carry
// their colours this way.
QColor hexColour(std::string_view text);

} // namespace kobble::render
