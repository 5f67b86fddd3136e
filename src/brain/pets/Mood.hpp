#pragma once

#include "core/Mood.hpp"

namespace kobble::brain {

using core::Mood;

} // namespace kobble::brain
