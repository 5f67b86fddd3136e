#pragma once

namespace kobble::app {

// The friends client and its glue. Not built yet: nothing is polled.
class Friends {
public:
    virtual ~Friends() = default;
    // Seconds between two polls of the service.
    virtual double pollInterval() const { return 300; }
    virtual void refresh() {}
};

} // namespace kobble::app
