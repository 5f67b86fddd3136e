#pragma once

#include "protocol/records/WireRecords.hpp"

namespace kobble::friends {

using protocol::records::Invite;
using protocol::records::WireDate;

} // namespace kobble::friends
