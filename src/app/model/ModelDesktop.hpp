#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kobble::app {

// What the model asks of the desktop it runs on beside its services: its second ticks and timers,
// the hot keys, the diagnostics trail, the applications' names and the login item. Implemented
// where the program is composed; a model without one has no ticks, hot keys, trail or login item,
// runs later jobs at the next turn and names an application by its id.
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
    // Adds a line to the diagnostics trail the stage's events go to.
    virtual void breadcrumb(std::string_view line) = 0;
    // The name the desktop shows for an application's desktop entry id.
    virtual std::string appName(std::string_view id) const = 0;
    // Registers the program to open at login, or removes it; a failure is only logged.
    virtual void setOpenAtLogin(bool open) = 0;
};

} // namespace kobble::app
