#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace kobble::platform {

// The default TLS set-up with these certificate authorities trusted besides the system's.
QSslConfiguration withTrusted(const QList<QSslCertificate>& authorities);

} // namespace kobble::platform
