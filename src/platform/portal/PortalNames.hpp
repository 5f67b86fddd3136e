#pragma once

#include <QString>

// Where the desktop portal answers on the session bus, and its request objects' interface.
namespace kobble::platform::portal {

inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

} // namespace kobble::platform::portal
