#pragma once

#include "protocol/records/DeliveryRecords.hpp"

namespace kobble::friends {

using protocol::records::WaitingDelivery;

} // namespace kobble::friends
