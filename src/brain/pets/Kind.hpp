#pragma once

#include "core/Kind.hpp"

#include <string>

namespace kobble::brain {

using core::Kind;

// The kind's name for the user, in the application's language.
std::string displayName(Kind kind);

} // namespace kobble::brain
