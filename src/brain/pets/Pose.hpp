#pragma once

#include "core/Pose.hpp"

namespace kobble::brain {

using core::Pose;

} // namespace kobble::brain
