#pragma once

#include "protocol/records/Problem.hpp"

namespace kobble::friends {

using protocol::records::Problem;

} // namespace kobble::friends
