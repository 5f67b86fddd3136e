#pragma once

#include "platform/signals/bus/watch/WatchSource.hpp"

#include <QDBusConnection>

namespace kobble::platform {

// The controller kind: game controllers that report a battery, as UPower lists them.
class ControllerSource final : public WatchSource {
public:
    explicit ControllerSource(QDBusConnection system = QDBusConnection::systemBus());
};

} // namespace kobble::platform
