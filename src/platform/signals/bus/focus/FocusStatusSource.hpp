#pragma once

#include "platform/signals/bus/watch/WatchSource.hpp"

#include <QDBusConnection>

namespace kobble::platform {

// The focusStatus kind: whether the notification server holds notifications back, from its
// Inhibited property where it has one. A server without the property, or no server, leaves Focus
// unknown rather than off.
class FocusStatusSource final : public WatchSource {
public:
    explicit FocusStatusSource(QDBusConnection session = QDBusConnection::sessionBus());
};

} // namespace kobble::platform
