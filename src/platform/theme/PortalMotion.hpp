#pragma once

#include "platform/theme/PortalSetting.hpp"

#include <functional>

namespace kobble::platform {

// Whether the desktop asks for less motion: the settings portal's "enable-animations" of
// "org.gnome.desktop.interface" turned off, followed live. Without a portal or an answer,
// animations are on.
class PortalMotion {
public:
    explicit PortalMotion(QDBusConnection bus = QDBusConnection::sessionBus());

    bool reduceMotion() const { return setting_.value() && reducesMotion(*setting_.value()); }
    // `onChange` is told each new answer of `reduceMotion()`; one handler at a time.
    void watch(std::function<void(bool)> onChange);

    // The portal's value: a boolean, false asking for less motion; anything else asks nothing.
    static bool reducesMotion(const QVariant& value);

private:
    PortalSetting setting_;
    bool reduced_ = false; // the answer last told
    std::function<void(bool)> onChange_;
};

} // namespace kobble::platform
