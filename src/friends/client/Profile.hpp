#pragma once

#include "protocol/records/WireRecords.hpp"

namespace kobble::friends {

using protocol::records::Profile;

} // namespace kobble::friends
