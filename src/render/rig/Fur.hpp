#pragma once

#include "core/Kind.hpp"

#include <string_view>

namespace kobble::render::Fur {

// The default coat colour text ("#RRGGBB") of each kind.
std::string_view defaults(core::Kind kind);

} // namespace kobble::render::Fur
