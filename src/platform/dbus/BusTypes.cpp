#include "platform/dbus/BusTypes.hpp"

#include <QDBusMetaType>

namespace kobble::platform {

void registerBusTypes() {
    // Any signature asked about registers every type of Qt's D-Bus first, in the calling thread.
    (void)QDBusMetaType::signatureToMetaType("o");
}

} // namespace kobble::platform
