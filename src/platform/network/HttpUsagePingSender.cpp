/*
 * Sends a ping as one asynchronous POST and keeps a guarded pointer to its reply. A new send, a
 * cancel or destruction aborts the request still in flight, so at most one runs at a time.
 */
#include "platform/network/HttpUsagePingSender.hpp"

#include "platform/network/AnswerCap.hpp"
#include "platform/network/SystemVersion.hpp"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace kobble::platform {

app::UsagePingSystem usagePingSystem(std::optional<std::string> language) {
    return {.flavor = "direct", .version = KOBBLE_VERSION, .os = systemVersion(), .language = std::move(language)};
}

HttpUsagePingSender::HttpUsagePingSender(QUrl service) : service_(std::move(service)) {
    network_.setCookieJar(nullptr);
}

HttpUsagePingSender::~HttpUsagePingSender() {
    cancel();
}

QUrl HttpUsagePingSender::pingAddress() const {
    QUrl url = service_;
    QString path = url.path();
    // A base path of "/api" or "/api/" gives the same address; without the added slash, "/api"
    // would run into the ping's path.
    if (!path.endsWith('/')) path += '/';
    url.setPath(path + QString::fromUtf8(app::UsagePing::path.data(), static_cast<qsizetype>(app::UsagePing::path.size())));
    return url;
}

void HttpUsagePingSender::send(const app::UsagePing& ping) {
    cancel();
    QNetworkRequest request(pingAddress());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    inFlight_ = network_.post(request, QByteArray::fromStdString(ping.body()));
    // Unread, the answer waits in the reply.
    capAnswer(*inFlight_, maxAnswer);
    // Finishing, failing and aborting all end here, so the reply frees itself and the QPointer
    // turns null with it.
    QObject::connect(inFlight_, &QNetworkReply::finished, inFlight_, &QObject::deleteLater);
}

void HttpUsagePingSender::cancel() {
    if (!inFlight_) return;
    // Aborting emits finished at once, but that only queues the deletion, so the reply is still
    // valid during this call.
    inFlight_->abort();
    inFlight_ = nullptr;
}

} // namespace kobble::platform
