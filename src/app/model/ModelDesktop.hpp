#pragma once

#include "app/hotkeys/HotkeysReach.hpp"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace kobble::app {

// What the model and its windows ask of the desktop they run on beside the model's services: its
// second ticks and timers, the hot keys and how their binding went, the motion setting, the
// diagnostics trail, the applications' names, the login item and starting the program anew.
// Implemented where the program is composed; a model without one has no ticks, hot keys, trail or
// login item, runs later jobs at the next turn and names an application by its id.
class ModelDesktop {
public:
    virtual ~ModelDesktop() = default;

    // Calls the model's secondTick() every second from now on; asked by the first successful
    // startLive().
    virtual void startTicks() = 0;
    // Runs `job` on the main thread `seconds` from now.
    virtual void later(double seconds, std::function<void()> job) = 0;
    // Binds the hot keys afresh after their settings changed.
    virtual void registerHotkeys() = 0;
    // The hot keys another program holds, by action id, as the last binding found.
    virtual std::set<std::string> hotkeysTaken() const = 0;
    // Where the bound hot keys work from, as the desktop last answered.
    virtual HotkeysReach hotkeysReach() const = 0;
    // The desktop's motion setting asks for less movement.
    virtual bool reduceMotion() const = 0;
    // Adds a line to the diagnostics trail the stage's events go to.
    virtual void breadcrumb(std::string_view line) = 0;
    // The name the desktop shows for an application's desktop entry id.
    virtual std::string appName(std::string_view id) const = 0;
    // Registers the program to open at login, or removes it; a failure is only logged.
    virtual void setOpenAtLogin(bool open) = 0;
    // Starts the program anew, as a change of language asks.
    virtual void relaunch() = 0;
};

} // namespace kobble::app
