#pragma once

namespace kobble::app {

// The friends client and its glue. Not built yet: nothing is polled.
class Friends {
public:
    virtual ~Friends() = default;
    // Seconds between two polls of the service.
    virtual double pollInterval() const { return 300; }
    virtual void refresh() {}
    // Makes the live link to the service reconnect at once, when there is one.
    virtual void resetLiveLink() {}
};

} // namespace kobble::app
