/*
 * Sends GET and POST requests through one path, send(), which moves to the main thread, applies
 * the options and waits for one of three ends: too large, broken off or answered. The handlers
 * share the callback, and whichever comes first takes it, leaving it empty for the other. Answers
 * go through answerLater(), so the callback runs from the event loop and not inside a signal of
 * the reply.
 */
#include "platform/signals/weather/QtHttpTransport.hpp"

#include "core/text/Ascii.hpp"
#include "friends/client/RequestSigner.hpp"
#include "platform/network/AnswerCap.hpp"
#include "platform/signals/weather/TrustedAuthorities.hpp"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <utility>

namespace kobble::platform {

namespace {

// Failures below HTTP (connection, TLS, proxy, a transfer cut short or timed out), as opposed to
// an answer whose status says no.
bool brokeOff(QNetworkReply::NetworkError error) {
    // Qt numbers its connection and proxy errors below ContentAccessDenied, and those that stand
    // for an HTTP status from there on; ProtocolFailure lies apart and is named. A 404 is
    // therefore not broken off.
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure;
}

// A request signed for the service carries its signature to wherever a redirect points.
bool isSigned(const HttpTransport::Headers& headers) {
    // One matching field is enough, and its name is compared without regard to case, as HTTP does.
    return std::ranges::any_of(headers, [](const auto& field) {
        return core::sameIgnoringAsciiCase(field.first, kobble::friends::RequestSigner::signatureHeader);
    });
}

} // namespace

QtHttpTransport::QtHttpTransport() : QtHttpTransport(Options{}) {}

QtHttpTransport::QtHttpTransport(Options options) : options_(std::move(options)) {
    // Without a jar no cookie is kept from one request to the next.
    network_.setCookieJar(nullptr);
}

QtHttpTransport::~QtHttpTransport() = default;

void QtHttpTransport::get(const std::string& url, const Headers& headers, Done done) {
    send("GET", url, headers, {}, std::move(done));
}

void QtHttpTransport::post(const std::string& url, const Headers& headers, std::string body, Done done) {
    send("POST", url, headers, std::move(body), std::move(done));
}

void QtHttpTransport::send(QByteArray verb, const std::string& url, const Headers& headers, std::string body,
                           Done done) {
    // Queued with `mainThread_` as its context: a request still waiting when that object goes is
    // dropped.
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, verb = std::move(verb), url, headers, body = std::move(body), done = std::move(done)]() mutable {
            QNetworkRequest request(QUrl(QString::fromStdString(url)));
            request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
            request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
            if (!options_.trusted.isEmpty()) request.setSslConfiguration(withTrusted(options_.trusted));
            if (!options_.accept.isEmpty()) request.setRawHeader("Accept", options_.accept);
            // Set after the options' "Accept", so a caller's field of that name replaces it.
            for (const auto& [name, value] : headers)
                request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
            // This limits a pause without data, while `timeoutMs` below limits the whole request,
            // which a slow trickle could otherwise stretch.
            if (options_.idleTimeoutMs > 0) request.setTransferTimeout(options_.idleTimeoutMs);
            // The redirect is not followed: a 302 reaches the caller as an ordinary reply with
            // that status.
            if (isSigned(headers))
                request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
            QNetworkReply* reply = verb == "POST" ? network_.post(request, QByteArray::fromStdString(body))
                                                  : network_.get(request);
            // Aborted, it finishes as broken off.
            QTimer::singleShot(options_.timeoutMs, reply, [reply] { reply->abort(); });
            auto answer = std::make_shared<Done>(std::move(done));
            // Unread, the answer waits in the reply.
            capAnswer(*reply, options_.bodyLimit, [this, answer] {
                // Emptying the shared callback here keeps the finished handler from answering a
                // second time.
                if (*answer) answerLater(std::exchange(*answer, nullptr), std::unexpected(Error::tooLarge));
            });
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, answer] {
                // Comes before the early returns, so the reply is freed on every path, and later,
                // since it is still emitting its signal.
                reply->deleteLater();
                if (!*answer) return;
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                // Both checks are needed: without a status no HTTP answer came, and a transfer cut
                // short can have a status but only part of its body.
                if (!status.isValid() || brokeOff(reply->error())) {
                    answerLater(std::exchange(*answer, nullptr), std::unexpected(Error::unreachable));
                    return;
                }
                // The read is bounded as well: with a limit of 1000, at most 1001 bytes are
                // copied.
                HttpReply answered{status.toInt(), reply->read(options_.bodyLimit + 1).toStdString()};
                for (const auto& [name, value] : reply->rawHeaderPairs())
                    answered.headers.emplace(name.toLower().toStdString(), value.toStdString());
                answerLater(std::exchange(*answer, nullptr), std::move(answered));
            });
        },
        Qt::QueuedConnection);
}

// A callback may start another request, as the reply's handlers have returned by the time it runs.
void QtHttpTransport::answerLater(Done done, std::expected<HttpReply, Error> answer) {
    QMetaObject::invokeMethod(
        &mainThread_, [done = std::move(done), answer = std::move(answer)]() mutable { done(std::move(answer)); },
        Qt::QueuedConnection);
}

} // namespace kobble::platform
