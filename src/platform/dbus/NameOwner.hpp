#pragma once

#include "platform/dbus/WhenAnswered.hpp"

#include <QDBusConnection>
#include <QString>

namespace kobble::platform {

// Asks the bus which connection owns `name` and runs `onOwner` with it on `context`'s thread; no
// answer when nobody owns it. Signals are then checked against that owner, since anyone on the bus
// can send a signal with a service's path and interface.
template <class OnOwner>
void askNameOwner(QObject* context, const QDBusConnection& bus, const QString& name, OnOwner onOwner) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("GetNameOwner"));
    call << name;
    whenAnswered(context, bus.asyncCall(call), [onOwner](const QDBusMessage& answer) {
        if (repliedWithValue(answer)) onOwner(answer.arguments().front().toString());
    });
}

} // namespace kobble::platform
