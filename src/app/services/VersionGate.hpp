#pragma once

#include "core/Date.hpp"

namespace kobble::app {

// The version policy of the service. Not built yet: every version is allowed and nothing is asked.
class VersionGate {
public:
    virtual ~VersionGate() = default;
    virtual void check(bool /*initial*/) {}
    // Checks again when the last check is old enough.
    virtual void checkIfDue(core::Date /*now*/) {}
};

} // namespace kobble::app
