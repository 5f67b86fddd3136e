#include "platform/signals/weather/QtHttpTransport.hpp"

#include "platform/signals/weather/TrustedAuthorities.hpp"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>
#include <memory>
#include <utility>

namespace kobble::platform {

QtHttpTransport::QtHttpTransport(qint64 bodyLimit, QList<QSslCertificate> trusted, int timeout)
    : maxBody_(bodyLimit), trusted_(std::move(trusted)), timeout_(timeout) {
    network_.setCookieJar(nullptr);
}

QtHttpTransport::~QtHttpTransport() = default;

void QtHttpTransport::get(const std::string& url, Done done) {
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, url, done = std::move(done)]() mutable {
            QNetworkRequest request(QUrl(QString::fromStdString(url)));
            request.setTransferTimeout(timeout_);
            request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
            request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
            if (!trusted_.isEmpty()) request.setSslConfiguration(withTrusted(trusted_));
            QNetworkReply* reply = network_.get(request);
            auto answer = std::make_shared<Done>(std::move(done));
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                             [this, reply, answer](qint64 received, qint64) {
                                 if (received <= maxBody_ || !*answer) return;
                                 std::exchange(*answer, nullptr)(std::unexpected(Error::tooLarge));
                                 reply->abort();
                             });
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, answer] {
                reply->deleteLater();
                if (!*answer) return;
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                if (!status.isValid()) {
                    (*answer)(std::unexpected(Error::unreachable));
                    return;
                }
                (*answer)(HttpReply{status.toInt(), reply->read(maxBody_ + 1).toStdString()});
            });
        },
        Qt::QueuedConnection);
}

} // namespace kobble::platform
