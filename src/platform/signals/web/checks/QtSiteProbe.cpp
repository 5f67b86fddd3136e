/*
 * Checks web addresses and TCP ports on the main-thread object's event loop and reports through
 * callbacks. In a web check, each TLS handshake writes the certificate's date into `certificates_`
 * under the hop's host and port; when the reply finishes, the date is looked up by the address
 * first asked for. Port checks go through the connection timer.
 */
#include "platform/signals/web/checks/QtSiteProbe.hpp"

#include "platform/network/AnswerCap.hpp"
#include "platform/signals/weather/TrustedAuthorities.hpp"
#include "platform/signals/web/checks/SiteCertificate.hpp"
#include "platform/signals/web/checks/SiteTargetParser.hpp"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>
#include <memory>
#include <utility>

namespace kobble::platform {
namespace {

// The rule of the typed targets, held for every hop.
bool mayRedirectTo(const QUrl& target) {
    if (target.scheme() == u"https") return true;
    // Plain HTTP to the host "nas" passes, as a name without a dot counts as local; plain HTTP to
    // "example.com" does not.
    return target.scheme() == u"http" && SiteTargetParser::isOnYourNetwork(target.host());
}

std::optional<core::Date> leafExpiry(const QNetworkReply& reply) {
    const QByteArray der = reply.sslConfiguration().peerCertificate().toDer();
    // No certificate was presented, so there is nothing to record.
    if (der.isEmpty()) return std::nullopt;
    return certificateExpiry(
        {reinterpret_cast<const unsigned char*>(der.constData()), std::size_t(der.size())});
}

} // namespace

QtSiteProbe::QtSiteProbe(QList<QSslCertificate> trusted) : trusted_(std::move(trusted)) {
    network_.setCookieJar(nullptr);
}

QtSiteProbe::~QtSiteProbe() = default;

void QtSiteProbe::web(const std::string& url, bool readCertificate, WebDone done) {
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, url, readCertificate, done = std::move(done)]() mutable {
            QNetworkRequest request(QUrl(QString::fromStdString(url)));
            request.setTransferTimeout(webTimeoutMs);
            // Under this policy each redirect waits until redirectAllowed is emitted, which lets
            // the handler below judge the hop first.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::UserVerifiedRedirectPolicy);
            request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
            request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
            if (!trusted_.isEmpty()) request.setSslConfiguration(withTrusted(trusted_));
            // A fresh connection presents the certificate again, so its expiry is read every time.
            if (readCertificate) network_.clearConnectionCache();
            QNetworkReply* reply = network_.get(request);
            QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
                if (mayRedirectTo(target))
                    Q_EMIT reply->redirectAllowed();
                else
                    reply->abort();
            });
            // Each hop's certificate is recorded under the host and port it reached, also when it
            // is refused: a certificate that has run out is what the check most needs to tell of.
            if (readCertificate) {
                const auto record = [this, reply] {
                    const QUrl at = reply->url();
                    // Port 443 stands in when the address names none, matching the default used at
                    // lookup.
                    if (const auto expiry = leafExpiry(*reply)) certificates_.record(at.host(), at.port(443), *expiry);
                };
                QObject::connect(reply, &QNetworkReply::encrypted, reply, record);
                // The errors are only observed, not ignored, so the request still fails: an
                // expired certificate gives a failed check that carries its date.
                QObject::connect(reply, &QNetworkReply::sslErrors, reply, record);
            }
            // The body is never read, so all of it waits in the reply; a long one still answered.
            auto cutOff = std::make_shared<bool>(false);
            // The flag is shared with the finished handler, which must tell a body cut off at the
            // cap from a real failure.
            capAnswer(*reply, maxBody, [cutOff] { *cutOff = true; });
            QObject::connect(reply, &QNetworkReply::finished, reply,
                             [this, reply, url, readCertificate, cutOff, done = std::move(done)] {
                reply->deleteLater();
                const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                WebCheck check;
                if (readCertificate) check.certificate = certificates_.expiry(QUrl(QString::fromStdString(url)));
                // Without an HTTP answer, as when the name lookup fails, the status stays empty.
                if (code.isValid()) check.status = code.toInt();
                const bool answered = reply->error() == QNetworkReply::NoError || *cutOff;
                // Both halves matter: a 404 with an overlong body counts as answered through the
                // flag and fails on its status, while a refused redirect ends in an error and
                // fails as unanswered.
                check.ok = answered && check.status && *check.status < 400;
                done(check);
            });
        },
        Qt::QueuedConnection);
}

void QtSiteProbe::port(const std::string& host, int port, PortDone done) {
    // Any measured time means the port is open; a refusal and a timeout both come back without one
    // and read as closed.
    connections_.time(
        host, port, portTimeoutMs,
        [done = std::move(done)](std::optional<double> milliseconds) { done(milliseconds.has_value()); });
}

} // namespace kobble::platform
