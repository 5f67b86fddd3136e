#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QString>

#include <functional>

class QObject;

namespace kobble::platform {

// Asks logind for an inhibitor lock (`what` such as "sleep" or "idle:sleep", `mode` "delay" or
// "block"), in Kobble's name. `onAnswer` runs on `context`'s thread unless `context` is gone: with
// the lock's descriptor, held until every copy of it is closed, or with an invalid one when logind
// refused or is not there. Nothing blocks while logind thinks.
void inhibitLogind(QObject* context, const QDBusConnection& bus, const QString& what, const QString& why,
                   const QString& mode, std::function<void(QDBusUnixFileDescriptor)> onAnswer);

} // namespace kobble::platform
