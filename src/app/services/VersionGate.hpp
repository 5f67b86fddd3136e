#pragma once

namespace kobble::app {

// The version policy of the service. Not built yet: every version is allowed and nothing is asked.
class VersionGate {
public:
    virtual ~VersionGate() = default;
    virtual void check(bool /*initial*/) {}
};

} // namespace kobble::app
