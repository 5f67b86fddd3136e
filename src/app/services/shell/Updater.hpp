#pragma once

namespace kobble::app {

// The application updater. This build has none: nothing is available and nothing is checked.
class Updater {
public:
    virtual ~Updater();
    virtual bool updateReady() const { return false; }
    virtual void setAutomaticallyChecks(bool /*on*/) {}
};

} // namespace kobble::app
