#include "platform/friends/FriendsSession.hpp"

#include "core/Log.hpp"
#include "platform/network/AnswerCap.hpp"
#include "platform/signals/weather/TrustedAuthorities.hpp"

#include <QIODevice>
#include <QNetworkReply>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace kobble::platform::friends {
namespace {

using kobble::friends::HttpAnswer;
using kobble::friends::TransportFailure;

// Failures below HTTP (connection, TLS, a transfer cut short or timed out, an answer that is not
// HTTP), as opposed to an answer whose status says no.
bool brokeOff(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure || error == QNetworkReply::UnknownNetworkError;
}

TransportFailure::Kind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return TransportFailure::Kind::hostNotFound;
    case QNetworkReply::ConnectionRefusedError:
        return TransportFailure::Kind::connectionRefused;
    case QNetworkReply::SslHandshakeFailedError:
        return TransportFailure::Kind::secureConnectionFailed;
    case QNetworkReply::ProtocolUnknownError:
        return TransportFailure::Kind::unsupportedAddress;
    case QNetworkReply::NetworkSessionFailedError:
        return TransportFailure::Kind::noNetwork;
    default:
        return TransportFailure::Kind::other;
    }
}

// What one reply has seen so far.
struct Progress {
    FriendsSession::Done done;
    std::size_t replyLimit = 0;
    bool requestSent = false;
    bool tooLarge = false;
    bool overDeadline = false;
};

// A request body that can be read once. Qt's HTTP channel sends a request again, unasked, when
// the connection closes before an answer begins; a body it cannot rewind makes that a failure
// of the one attempt instead, so a write never reaches the service twice.
class OnceReadBody final : public QIODevice {
public:
    explicit OnceReadBody(QByteArray bytes, QObject* parent) : QIODevice(parent), bytes_(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return bytes_.size() - at_ + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::min(most, bytes_.size() - at_);
        std::copy_n(bytes_.constData() + at_, count, data);
        at_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::size_t limitOf(const QNetworkReply& reply, const Progress& progress) {
    return kobble::friends::bodyLimit(statusOf(reply), progress.replyLimit);
}

HttpAnswer answerOf(QNetworkReply& reply, const Progress& progress) {
    HttpAnswer answer{.status = statusOf(reply), .tooLarge = progress.tooLarge};
    if (!progress.tooLarge) answer.body = reply.readAll().toStdString();
    for (const auto& [name, value] : reply.rawHeaderPairs())
        answer.headers.emplace(name.toLower().toStdString(), value.toStdString());
    return answer;
}

} // namespace

FriendsSession::FriendsSession() : FriendsSession(Options{}) {}

FriendsSession::FriendsSession(Options options) : options_(std::move(options)) {
    network_.setCookieJar(nullptr);
}

FriendsSession::~FriendsSession() {
    // Replies still on the wire end here without an answer: their callers are going too.
    for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>()) {
        reply->disconnect();
        reply->abort();
    }
}

void FriendsSession::run(FriendsRequest request, QByteArray body, std::size_t replyLimit, Done done) {
    QMetaObject::invokeMethod(
        &thread_,
        [this, request = std::move(request), body = std::move(body), replyLimit,
         done = std::move(done)]() mutable { start(request, body, replyLimit, std::move(done)); },
        Qt::QueuedConnection);
}

void FriendsSession::start(const FriendsRequest& request, const QByteArray& body, std::size_t replyLimit,
                           Done done) {
    QNetworkRequest wire = request.request;
    // A signed request goes to the host it was signed for or nowhere: a redirect is its answer.
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    wire.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!options_.trusted.isEmpty()) wire.setSslConfiguration(withTrusted(options_.trusted));
    const QByteArray method = request.method.isEmpty() ? QByteArray("GET") : request.method;
    QNetworkReply* reply = nullptr;
    if (body.isEmpty()) {
        reply = network_.sendCustomRequest(wire, method);
    } else {
        wire.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* upload = new OnceReadBody(body, nullptr);
        reply = network_.sendCustomRequest(wire, method, upload);
        upload->setParent(reply);
    }

    readNoFurtherThan(*reply, static_cast<qint64>(std::max(replyLimit, kobble::friends::maxProblemBytes)));
    auto progress = std::make_shared<Progress>(Progress{.done = std::move(done), .replyLimit = replyLimit});
    const auto refuse = [reply, progress] {
        progress->tooLarge = true;
        reply->abort();
    };
    // The idle time-out alone lets a byte now and then hold a request for ever.
    if (options_.deadlineMs > 0)
        QTimer::singleShot(options_.deadlineMs, reply, [reply, progress] {
            progress->overDeadline = true;
            reply->abort();
        });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [progress] { progress->requestSent = true; });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        QStringList why;
        for (const QSslError& error : errors) why << error.errorString();
        core::log(core::LogLevel::warning, "friends",
                  "Refused the certificate of " + reply->url().host().toStdString() + ": " +
                      why.join("; ").toStdString());
    });
    // A promised length past the bound is refused before a byte of the body is read.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, progress, refuse] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!progress->tooLarge && length.isValid() && length.toULongLong() > limitOf(*reply, *progress))
            refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, progress, refuse] {
        if (!progress->tooLarge &&
            static_cast<std::size_t>(reply->bytesAvailable()) > limitOf(*reply, *progress))
            refuse();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, progress] {
        reply->deleteLater();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        // A refused body was cut on purpose: its status still stands.
        if (progress->overDeadline)
            progress->done(std::unexpected(TransportFailure{TransportFailure::Kind::timedOut, true}));
        else if (!progress->tooLarge && (!answered || brokeOff(reply->error())))
            progress->done(std::unexpected(TransportFailure{kindOf(reply->error()), progress->requestSent}));
        else
            progress->done(answerOf(*reply, *progress));
    });
}

} // namespace kobble::platform::friends
