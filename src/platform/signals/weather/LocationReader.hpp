#pragma once

#include "signals/device/PermissionStatus.hpp"
#include "signals/device/RoughLocation.hpp"

#include <functional>
#include <optional>

namespace kobble::platform {

// Where the weather source learns where the user is, roughly (a town, not a street).
class LocationReader {
public:
    struct Answer {
        std::optional<signals::RoughLocation> place; // none when it could not be had
        signals::PermissionStatus access = signals::PermissionStatus::notDetermined;
        bool operator==(const Answer&) const = default;
    };
    using Done = std::function<void(Answer)>;

    virtual ~LocationReader() = default;
    // Asks for the place once; `done` runs once, later, on the reader's thread.
    virtual void locate(Done done) = 0;
};

} // namespace kobble::platform
