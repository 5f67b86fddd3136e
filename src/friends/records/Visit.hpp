#pragma once

#include "protocol/records/WireRecords.hpp"

namespace kobble::friends {

using protocol::records::Visit;
using protocol::records::VisitingPet;
using protocol::records::WireDate;

} // namespace kobble::friends
