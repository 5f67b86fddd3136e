#pragma once

#include <set>
#include <string>

namespace kobble::app {

// The helper centre: focus sessions, quiet hours and the helpers' rules. Not built yet: no focus
// session runs, no quiet hours apply, nothing is evaluated and no helper needs a source.
class Helpers {
public:
    virtual ~Helpers() = default;
    virtual bool focusRunning() const { return false; }
    virtual bool inQuietHours() const { return false; }
    virtual bool quietHoursOn() const { return false; }
    virtual void evaluate() {}
    // The signal kinds, by name, that the rules of the switched-on helpers read.
    virtual std::set<std::string> neededSources() const { return {}; }
};

} // namespace kobble::app
