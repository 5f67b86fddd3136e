#pragma once

#include <QDBusConnection>
#include <QString>

// Where the desktop portal answers on the session bus, and its request objects' interface.
namespace kobble::platform::portal {

inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
inline const QString responseSignal = QStringLiteral("Response");

// Where the portal puts the request of `token` for `bus`'s caller: the caller's unique name
// without its ':' and with '_' for '.', then the token.
inline QString requestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    return path + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

} // namespace kobble::platform::portal
