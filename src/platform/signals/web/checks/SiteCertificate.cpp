/*
 * Reads the end date out of a DER certificate and keeps such dates in a locked map. Recording and
 * lookup build their key with the same helper, so letter case or an omitted port cannot split one
 * site into two entries.
 */
#include "platform/signals/web/checks/SiteCertificate.hpp"

#include <ctime>
#include <memory>
#include <openssl/asn1.h>
#include <openssl/x509.h>

namespace kobble::platform {
namespace {

constexpr int httpsPort = 443;

QString dateKey(const QString& host, int port) {
    return host.toLower() + u':' + QString::number(port);
}

// "YYMMDDhhmmssZ" or "YYYYMMDDhhmmssZ" and nothing else.
bool isPlainUtcTime(const ASN1_TIME* time) {
    const int digits = ASN1_STRING_type(time) == V_ASN1_UTCTIME           ? 12
                       : ASN1_STRING_type(time) == V_ASN1_GENERALIZEDTIME ? 14
                                                                          : -1;
    const unsigned char* text = ASN1_STRING_get0_data(time);
    // "250101000000Z" is 12 digits and a Z, so 13 bytes; an offset in place of the Z fails here.
    if (ASN1_STRING_length(time) != digits + 1 || text[digits] != 'Z') return false;
    for (int i = 0; i < digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

} // namespace

std::optional<core::Date> certificateExpiry(std::span<const unsigned char> der) {
    // d2i_X509 moves the pointer it is given, hence a separate cursor.
    const unsigned char* cursor = der.data();
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        d2i_X509(nullptr, &cursor, static_cast<long>(der.size())), &X509_free);
    if (!certificate) return std::nullopt;
    // Points into the certificate, so it must not be freed or used after it.
    const ASN1_TIME* notAfter = X509_get0_notAfter(certificate.get());
    std::tm fields{};
    if (notAfter == nullptr || !isPlainUtcTime(notAfter) || ASN1_TIME_to_tm(notAfter, &fields) != 1)
        return std::nullopt;
    // timegm takes the fields as UTC; mktime would shift them by the local zone.
    return core::Date::fromSeconds(static_cast<double>(timegm(&fields)));
}

void CertificateDates::record(const QString& host, int port, core::Date expiry) {
    std::scoped_lock hold(lock_);
    // A renewed certificate's date replaces the earlier one.
    dates_.insert_or_assign(dateKey(host, port), expiry);
}

std::optional<core::Date> CertificateDates::expiry(const QUrl& address) const {
    if (address.host().isEmpty()) return std::nullopt;
    const QString key = dateKey(address.host(), address.port(httpsPort));
    std::scoped_lock hold(lock_);
    const auto found = dates_.find(key);
    if (found == dates_.end()) return std::nullopt;
    return found->second;
}

} // namespace kobble::platform
