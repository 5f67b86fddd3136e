#pragma once

#include "signals/calendar/CalendarEvent.hpp"
#include "signals/device/PermissionStatus.hpp"
#include "signals/payload/SayRequest.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::app {

// What the desktop's signal sources see now: the part of the snapshot the model's loop reads.
struct SignalSnapshot {
    double idleSeconds = 0;
    bool call = false;
    bool fullScreen = false;
    std::optional<std::string> frontApp; // the desktop entry id of the active window's application
    int windowCount = 0;
    bool frontWindowExists = true;
    bool onBattery = false;
    double batteryLevel = 100; // percent
    bool lowPowerMode = false;
    std::vector<signals::CalendarEvent> events; // what the calendar source knows
    signals::PermissionStatus calendarAccess = signals::PermissionStatus::notDetermined;
    signals::PermissionStatus locationAccess =
        signals::PermissionStatus::notDetermined; // the location portal's answer

    bool operator==(const SignalSnapshot&) const = default;
};

// The signal hub over the desktop's sources. None is built yet: the snapshot is the quiet default,
// no source runs, no event reaches a listener and an emitted request goes nowhere.
class SignalHub {
public:
    virtual ~SignalHub() = default;
    virtual SignalSnapshot snapshot() const { return {}; }
    // The kinds of signal, by name, whose sources must run; the others stop.
    virtual void setNeeded(const std::set<std::string>& /*kinds*/) {}
    // Tells the listeners that the computer woke from sleep.
    virtual void emitWake() {}
    // A pet should say something: the road of `kobble://say` links, the command line and the bus.
    virtual void emit(const signals::SayRequest& /*request*/) {}
    // Whether an emitted request reaches a pet, so a caller can say when it would go nowhere.
    virtual bool takesSayRequests() const { return false; }
};

} // namespace kobble::app
