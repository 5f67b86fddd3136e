#pragma once

#include "protocol/records/DeliveryRecords.hpp"

namespace kobble::friends {

using protocol::records::Mailbox;

} // namespace kobble::friends
