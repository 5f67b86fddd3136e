#pragma once

#include "app/deliveries/DeliveryInboxPort.hpp"

#include <memory>

namespace kobble::app {

class FriendsCalls;

// The inbox's two questions for the friends service: a report goes to its review, and whether
// this household takes deliveries at all. Until they are given, nothing reaches the service.
void askFriendsService(DeliveryInboxPort& port, std::shared_ptr<FriendsCalls> calls);

} // namespace kobble::app
