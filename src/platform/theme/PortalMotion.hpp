#pragma once

#include "platform/theme/PortalSetting.hpp"

namespace kobble::platform {

// Whether the desktop asks for less motion: the settings portal's "enable-animations" of
// "org.gnome.desktop.interface" turned off, followed live. Without a portal or an answer,
// animations are on.
class PortalMotion {
public:
    explicit PortalMotion(QDBusConnection bus = QDBusConnection::sessionBus());

    bool reduceMotion() const { return setting_.value() && reducesMotion(*setting_.value()); }

    // The portal's value: a boolean, false asking for less motion; anything else asks nothing.
    static bool reducesMotion(const QVariant& value);

private:
    PortalSetting setting_;
};

} // namespace kobble::platform
