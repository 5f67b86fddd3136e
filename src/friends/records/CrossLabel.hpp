#pragma once

#include "protocol/records/WireRecords.hpp"

namespace kobble::friends {

using protocol::records::CrossLabel;

} // namespace kobble::friends
