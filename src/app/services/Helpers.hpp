#pragma once

namespace kobble::app {

// The helper centre: focus sessions, quiet hours and the helpers' rules. Not built yet: no focus
// session runs, no quiet hours apply and nothing is evaluated.
class Helpers {
public:
    virtual ~Helpers() = default;
    virtual bool focusRunning() const { return false; }
    virtual bool inQuietHours() const { return false; }
    virtual bool quietHoursOn() const { return false; }
    virtual void evaluate() {}
};

} // namespace kobble::app
