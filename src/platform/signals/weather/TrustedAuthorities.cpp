/*
 * Builds a TLS configuration by adding the given authorities to a copy of Qt's default, which
 * itself stays unchanged.
 */
#include "platform/signals/weather/TrustedAuthorities.hpp"

namespace kobble::platform {

QSslConfiguration withTrusted(const QList<QSslCertificate>& authorities) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(authorities);
    return configuration;
}

} // namespace kobble::platform
