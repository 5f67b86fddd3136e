/*
 * Builds small self-signed certificates in memory with OpenSSL and hands their DER bytes to
 * `certificateExpiry`, which gives a date or nothing. The builder lets a test choose the exact
 * text and ASN.1 type of the expiry, including forms the reader must refuse. The last test leaves
 * certificates aside and checks how `CertificateDates` stores dates by host and port and finds
 * them again from a URL.
 */
#include "platform/signals/web/checks/SiteCertificate.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using namespace Qt::StringLiterals;

// A self-signed certificate whose notAfter is exactly `text` as the given ASN.1 time type.
std::vector<unsigned char> certificateExpiring(int type, const std::string& text, bool withVersion = true) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Version 1 writes no explicit version field.
    X509_set_version(certificate.get(), withVersion ? X509_VERSION_3 : X509_VERSION_1);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 7);
    // Points into the certificate, which keeps ownership, so it must not be freed. Setting the
    // same name as issuer below makes the certificate self-issued.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("site.test"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // The text goes in as a plain string, with no check of its format, so malformed times can
    // reach the reader. `X509_set1_notAfter` takes a copy, which is why this one is freed here.
    ASN1_STRING* notAfter = ASN1_STRING_type_new(type);
    ASN1_STRING_set(notAfter, text.data(), static_cast<int>(text.size()));
    X509_set1_notAfter(certificate.get(), notAfter);
    ASN1_STRING_free(notAfter);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // A null pointer makes `i2d_X509` allocate the buffer itself, to be released with
    // `OPENSSL_free`. On failure the size is negative, and `std::max` turns that into an empty
    // result.
    unsigned char* der = nullptr;
    const int size = i2d_X509(certificate.get(), &der);
    std::vector<unsigned char> bytes(der, der + std::max(size, 0));
    OPENSSL_free(der);
    return bytes;
}

TEST(SiteCertificate, ReadsTheExpiryInTheFormsCertificatesUse) {
    struct Case {
        int type;
        std::string text;
        std::optional<double> expiry;
    };
    // UTCTime has two-digit years: 49 means 2049 and 50 means 1950, hence the negative seconds.
    // Fractions, offsets and missing seconds give no date.
    const Case cases[] = {
        {V_ASN1_GENERALIZEDTIME, "20300115120000Z", 1894708800},
        {V_ASN1_UTCTIME, "491231235959Z", 2524607999},
        {V_ASN1_UTCTIME, "500101000000Z", -631152000},
        {V_ASN1_GENERALIZEDTIME, "20300115120000.5Z", std::nullopt},
        {V_ASN1_GENERALIZEDTIME, "20300115120000+0100", std::nullopt},
        {V_ASN1_UTCTIME, "3001151200Z", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<core::Date> expected;
        if (c.expiry) expected = core::Date::fromSeconds(*c.expiry);
        EXPECT_EQ(certificateExpiry(certificateExpiring(c.type, c.text)), expected) << c.text;
    }
    // Without the version field the later fields move up one place, and the expiry must still be
    // found.
    EXPECT_EQ(certificateExpiry(certificateExpiring(V_ASN1_UTCTIME, "300115120000Z", false)),
              core::Date::fromSeconds(1894708800));
}

TEST(SiteCertificate, RefusesWhatIsNoCertificate) {
    auto cut = certificateExpiring(V_ASN1_UTCTIME, "300115120000Z");
    cut.resize(cut.size() / 2);
    std::vector<unsigned char> indefinite{0x30, 0x80, 0x30, 0x80, 0x00, 0x00, 0x00, 0x00};
    for (const auto& bytes : {cut, indefinite, std::vector<unsigned char>{}})
        EXPECT_EQ(certificateExpiry(bytes), std::nullopt);
}

TEST(CertificateDates, FindsADateByHostInLowerCaseAndPort) {
    CertificateDates dates;
    // Recorded with capitals but looked up through `QUrl`, which gives hosts in lower case, so
    // `record` has to accept either.
    dates.record(u"Shop.Example.org"_s, 443, core::Date::fromSeconds(1));
    dates.record(u"shop.example.org"_s, 8443, core::Date::fromSeconds(2));
    dates.record(u"shop.example.org"_s, 8443, core::Date::fromSeconds(3)); // a later check replaces
    // No port in the URL means 443, the https default.
    EXPECT_EQ(dates.expiry(QUrl(u"https://SHOP.example.org/health"_s)), core::Date::fromSeconds(1));
    EXPECT_EQ(dates.expiry(QUrl(u"https://shop.example.org:8443/"_s)), core::Date::fromSeconds(3));
    // The host has dates under two other ports, and neither may stand in for this one.
    EXPECT_EQ(dates.expiry(QUrl(u"https://shop.example.org:9443/"_s)), std::nullopt);
    EXPECT_EQ(dates.expiry(QUrl(u"file:///tmp"_s)), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
