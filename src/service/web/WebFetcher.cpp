#include "service/web/WebFetcher.hpp"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <fmt/format.h>
#include <algorithm>
#include <memory>
#include <utility>

namespace kobble::service::web {
namespace {

constexpr int kMostRedirects = 3;

// What one fetch gathered, and why it was cut short when it was.
struct Gathered {
    std::string body;
    std::string fault;
    bool sent = false;
};

QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// The longest wait an upstream's Retry-After is taken for.
constexpr std::chrono::seconds kLongestRetryAfter{24 * 3600};

// A Retry-After in seconds; its other form, a date, and anything else read as none.
std::chrono::seconds retryAfterOf(const QNetworkReply& reply) {
    const QByteArray raw = reply.rawHeader("Retry-After").trimmed();
    bool read = false;
    const qlonglong seconds = raw.toLongLong(&read);
    if (!read || seconds <= 0) return std::chrono::seconds(0);
    return std::min(std::chrono::seconds(seconds), kLongestRetryAfter);
}

bool sameOrigin(const QUrl& to, const QUrl& from) {
    return to.scheme() == QLatin1String("https") && to.host() == from.host() && to.port(443) == from.port(443);
}

} // namespace

WebFetcher::WebFetcher(std::string userAgent, QList<QSslCertificate> authorities, FetchLimits limits)
    : userAgent_(std::move(userAgent)), authorities_(std::move(authorities)), limits_(limits) {}

WebFetcher::~WebFetcher() = default;

void WebFetcher::get(const UpstreamRequest& upstream, Fetched done) {
    const QUrl url(QString::fromStdString(upstream.url), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        QTimer::singleShot(0, &network_, [done = std::move(done)] {
            done(std::unexpected(FetchFailure{"the upstream's address is not an https one"}));
        });
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(userAgent_));
    for (const auto& [name, value] : upstream.headers) request.setRawHeader(bytesOf(name), bytesOf(value));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!authorities_.isEmpty()) tls.addCaCertificates(authorities_);
    request.setSslConfiguration(tls);

    QNetworkReply* reply = network_.get(request);
    auto gathered = std::make_shared<Gathered>();
    const auto cut = [reply, gathered](std::string why) {
        if (!gathered->fault.empty()) return;
        gathered->fault = std::move(why);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, url, cut](const QUrl& to) {
        if (sameOrigin(to, url)) return reply->redirectAllowed();
        cut("the upstream redirected to another host");
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cut, most = limits_.bytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toULongLong() > most) cut("the upstream's answer is too large");
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, gathered, cut, most = limits_.bytes] {
        const QByteArray bytes = reply->read(static_cast<qint64>(most - gathered->body.size() + 1));
        gathered->body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (gathered->body.size() > most) cut("the upstream's answer is too large");
    });
    // The fetch's own time starts as it goes out; until then it waits its turn for a connection, as
    // long again at most, so that fetches queued behind slow ones are not cut for their wait.
    auto* clock = new QTimer(reply);
    clock->setSingleShot(true);
    QObject::connect(clock, &QTimer::timeout, reply, [cut, gathered] {
        cut(gathered->sent ? "the upstream took too long to answer" : "the upstream's connections stayed busy");
    });
    clock->start(limits_.time * 2);
    const auto sent = [clock, gathered, time = limits_.time] {
        if (std::exchange(gathered->sent, true)) return;
        clock->start(time);
    };
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, sent);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, sent);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, gathered, done = std::move(done)] {
        reply->deleteLater();
        if (!gathered->fault.empty()) return done(std::unexpected(FetchFailure{gathered->fault}));
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() == 204) return done(std::string());
        if (status.isValid() && status.toInt() != 200) {
            const bool wait = status.toInt() == 429 || status.toInt() == 503;
            return done(std::unexpected(FetchFailure{fmt::format("the upstream answered {}", status.toInt()),
                                                     wait ? retryAfterOf(*reply) : std::chrono::seconds(0)}));
        }
        if (reply->error() != QNetworkReply::NoError || !status.isValid())
            return done(std::unexpected(
                FetchFailure{"the upstream could not be reached: " + reply->errorString().toStdString()}));
        done(std::move(gathered->body));
    });
}

} // namespace kobble::service::web
