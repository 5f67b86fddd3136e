/*
 * Loads a calendar feed in steps that share one Load: fetch() queues the work to the thread of
 * mainThread_, where the address is checked, one timer for the whole load is started and get()
 * sends the request. get() calls itself again for each redirect it follows. The timer, the size
 * cap and the reply's end all finish through Load::answer(), which lets only the first result
 * through to the caller.
 */
#include "platform/plans/QtCalendarFetch.hpp"

#include "core/text/Utf8.hpp"
#include "helpers/plans/CalendarFeed.hpp"
#include "platform/network/AnswerCap.hpp"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace kobble::platform {

using Failure = app::CalendarFetchFailure;

// One feed's load: answered once, by whichever comes first of its end, the limit or the timer.
struct QtCalendarFetch::Load {
    std::function<void(app::CalendarFetched)> done;
    QString host;
    // Null again once Qt has deleted the object, so answer() cannot touch a reply or timer that is
    // gone.
    QPointer<QNetworkReply> reply;
    QPointer<QTimer> timer;

    void answer(app::CalendarFetched result) {
        // An empty `done` marks the load as answered; whatever comes later returns here.
        if (!done) return;
        // Taken first: aborting the reply finishes it at once, and that must find the load answered.
        const auto answering = std::exchange(done, nullptr);
        if (timer) {
            timer->stop();
            timer->deleteLater(); // it may be the one calling
        }
        // After the timer or the cap this ends the transfer; a reply that has already finished is
        // left as it is.
        if (reply) reply->abort();
        answering(std::move(result));
    }
    void fail(Failure::Reason reason, int status = 0) { answer(std::unexpected(Failure{reason, status})); }
};

QtCalendarFetch::QtCalendarFetch() : QtCalendarFetch(Options{.maxBytes = helpers::CalendarFeed::maxBytes}) {}

QtCalendarFetch::QtCalendarFetch(Options options) : options_(std::move(options)) {
    network_.setCookieJar(nullptr);
    // A redirect then arrives as an ordinary finished reply, so its target is checked before
    // anything is sent there.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QtCalendarFetch::~QtCalendarFetch() = default;

void QtCalendarFetch::fetch(const std::string& url, std::function<void(app::CalendarFetched)> done) {
    // A malformed address leaves the URL empty, and the check for scheme and host below turns that
    // into unreachable.
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    auto load = std::make_shared<Load>();
    load->done = std::move(done);
    load->host = address.host();
    // Queued even when already on that thread, so `done` never runs inside the call to fetch().
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, address, load] {
            if (address.scheme() != "https" || load->host.isEmpty()) return load->fail(Failure::Reason::unreachable);
            load->timer = new QTimer(&mainThread_);
            load->timer->setSingleShot(true);
            QObject::connect(load->timer, &QTimer::timeout, [load] { load->fail(Failure::Reason::unreachable); });
            load->timer->start(options_.timeout);
            get(address, maxRedirects, load);
        },
        Qt::QueuedConnection);
}

void QtCalendarFetch::get(const QUrl& url, int redirectsLeft, const std::shared_ptr<Load>& load) {
    QNetworkRequest request(url);
    request.setTransferTimeout(int(options_.quietTimeout.count()));
    request.setRawHeader("Accept", "text/calendar");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!options_.trust.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Replaces the default authorities for this request instead of adding to them.
        tls.setCaCertificates(options_.trust);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = network_.get(request);
    load->reply = reply;
    const qint64 limit = options_.maxBytes;
    capAnswer(*reply, limit, [load] { load->fail(Failure::Reason::tooBig); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, url, redirectsLeft, load, limit] {
        reply->deleteLater();
        // Aborting in answer() also ends up here; then only the reply is left to delete.
        if (!load->done) return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No HTTP status means that no HTTP answer came, as when the name lookup or the TLS
        // handshake fails.
        if (!status.isValid()) return load->fail(Failure::Reason::unreachable);
        const int code = status.toInt();
        if (code >= 300 && code < 400) {
            // A relative Location is resolved against the address of this hop. With maxRedirects
            // at 5, five redirects are followed and a sixth is refused with its own status.
            const QUrl target = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location"), QUrl::StrictMode));
            // Exactly the feed's host over https: anything else could carry the secret address's
            // answer elsewhere, or downgrade it.
            if (redirectsLeft > 0 && target.scheme() == "https" && target.host() == load->host)
                return get(target, redirectsLeft - 1, load);
            return load->fail(Failure::Reason::refused, code);
        }
        if (code != 200) return load->fail(Failure::Reason::refused, code);
        // One byte more than allowed tells a full body from one too long: with a limit of 1000,
        // 1000 bytes pass and 1001 are too big.
        const QByteArray body = reply->read(limit + 1);
        if (body.size() > limit) return load->fail(Failure::Reason::tooBig);
        std::string text = body.toStdString();
        if (!core::isUtf8(text)) return load->fail(Failure::Reason::notACalendar);
        load->answer(std::move(text));
    });
}

} // namespace kobble::platform
