#pragma once

#include "app/links/AgentUpdate.hpp"
#include "core/Date.hpp"

#include <set>
#include <string>
#include <string_view>

namespace kobble::app {

// The helper centre: focus sessions, quiet hours and the helpers' rules. Not built yet: no focus
// session runs, no quiet hours apply, no helper is on, nothing is evaluated, no helper needs a
// source and requests are dropped.
class Helpers {
public:
    virtual ~Helpers() = default;
    virtual bool focusRunning() const { return false; }
    virtual bool inQuietHours() const { return false; }
    virtual bool quietHoursOn() const { return false; }
    virtual void evaluate() {}
    // The signal kinds, by name, that the rules of the switched-on helpers read.
    virtual std::set<std::string> neededSources() const { return {}; }
    // Whether the user has the helper with this id switched on.
    virtual bool isOn(std::string_view /*helperId*/) const { return false; }

    virtual void addReminder(const std::string& /*text*/, core::Date /*due*/) {}
    virtual void startFocus(const std::string& /*task*/, int /*minutes*/) {}
    // Keeps the computer awake for `minutes`, and its screen too when `keepScreen`.
    virtual void startSitUp(int /*minutes*/, bool /*keepScreen*/) {}
    virtual void agentUpdate(const AgentUpdate& /*update*/) {}
};

} // namespace kobble::app
