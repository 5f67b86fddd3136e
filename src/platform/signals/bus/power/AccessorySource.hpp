#pragma once

#include "platform/signals/bus/watch/WatchSource.hpp"

#include <QDBusConnection>

namespace kobble::platform {

// The accessories kind: input accessories that report a battery, as UPower lists them.
class AccessorySource final : public WatchSource {
public:
    explicit AccessorySource(QDBusConnection system = QDBusConnection::systemBus());
};

} // namespace kobble::platform
