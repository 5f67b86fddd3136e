#pragma once

#include <optional>

namespace kobble::platform {

// Seconds since the user's last keyboard or pointer input, as the display server knows them.
class IdleTime {
public:
    virtual ~IdleTime() = default;
    // None when the server does not answer.
    virtual std::optional<double> seconds() const = 0;
};

} // namespace kobble::platform
