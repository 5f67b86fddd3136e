#pragma once

#include "core/time/ClockStyle.hpp"
#include "platform/theme/PortalSetting.hpp"

#include <functional>

namespace kobble::platform {

// Whether the desktop writes times on a 12- or a 24-hour clock: the settings portal's
// "clock-format" of "org.gnome.desktop.interface" ("12h", "24h"), followed live. Without a portal,
// an answer or a value it knows, the locale's own clock.
class PortalClockFormat {
public:
    explicit PortalClockFormat(QDBusConnection bus = QDBusConnection::sessionBus());

    core::HourCycle hours() const { return hours_; }
    // `onChange` is told each new answer of `hours()`; one handler at a time.
    void watch(std::function<void(core::HourCycle)> onChange) { onChange_ = std::move(onChange); }

    static core::HourCycle fromPortalValue(const QVariant& value);

private:
    PortalSetting setting_;
    core::HourCycle hours_ = core::HourCycle::regional;
    std::function<void(core::HourCycle)> onChange_;
};

} // namespace kobble::platform
