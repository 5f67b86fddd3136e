#pragma once

#include "protocol/records/WireRecords.hpp"

namespace kobble::friends {

using protocol::records::HouseholdSummary;
using protocol::records::PetSummary;

} // namespace kobble::friends
