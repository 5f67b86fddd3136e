#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QString>

#include <functional>

class QObject;

namespace kobble::platform {

// logind's Inhibit call for a lock (`what` such as "sleep" or "idle:sleep", `mode` "delay" or
// "block") taken in Kobble's name; its answer carries the lock's descriptor.
QDBusMessage logindInhibitCall(const QString& what, const QString& why, const QString& mode);

// Asks logind for that lock. `onAnswer` runs on `context`'s thread unless `context` is gone: with
// the lock's descriptor, held until every copy of it is closed, or with an invalid one when logind
// refused or is not there. Nothing blocks while logind thinks.
void inhibitLogind(QObject* context, const QDBusConnection& bus, const QString& what, const QString& why,
                   const QString& mode, std::function<void(QDBusUnixFileDescriptor)> onAnswer);

} // namespace kobble::platform
