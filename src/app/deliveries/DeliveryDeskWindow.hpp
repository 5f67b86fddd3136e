#pragma once

#include <optional>
#include <string>

namespace kobble::app::windows {

// The special delivery desk, composing afresh for a friend, or for none (the first friend a
// delivery can go to).
struct DeliveryDesk {
    std::optional<std::string> friendID;
};

} // namespace kobble::app::windows
