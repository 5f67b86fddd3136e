#pragma once

#include "core/time/Date.hpp"

#include <QString>
#include <QUrl>
#include <map>
#include <mutex>
#include <optional>
#include <span>

namespace kobble::platform {

// The expiry (notAfter) of one DER-encoded X.509 certificate, read with OpenSSL. Only the forms
// certificates must use count: a UTCTime or GeneralizedTime in UTC ("Z") to the second; a time
// with fractions, an offset or no seconds gives none, as does anything that is no certificate.
std::optional<core::Date> certificateExpiry(std::span<const unsigned char> der);

// The expiry dates of the sites' certificates as the site checks met them, by host and port. The
// checks record while connecting and look up after, possibly on other threads.
class CertificateDates {
public:
    // The host is compared in lower case.
    void record(const QString& host, int port, core::Date expiry);
    // The date recorded for the address's host and port (443 when it names none).
    std::optional<core::Date> expiry(const QUrl& address) const;

private:
    mutable std::mutex lock_;
    std::map<QString, core::Date> dates_; // "host:port"
};

} // namespace kobble::platform
