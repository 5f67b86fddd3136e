#include "platform/friends/LiveWebSocket.hpp"

#include "platform/signals/weather/TrustedAuthorities.hpp"
#include "protocol/live/LiveMessages.hpp"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <algorithm>
#include <utility>
#include <vector>

namespace kobble::platform::friends {
namespace {

using kobble::friends::LiveClosed;
using kobble::friends::LiveSocketEvent;
using kobble::friends::LiveSocketEvents;
using kobble::friends::LiveText;

// What Qt 6 says when the upgrade is answered with anything but 101.
constexpr QStringView kRefusedUpgrade = u"QWebSocketPrivate::processHandshake: Unhandled http status code: ";

// The service's address as the web socket wants it: http becomes ws and https wss.
QUrl socketUrl(const std::string& url) {
    QUrl address(QString::fromStdString(url));
    if (address.scheme() == QLatin1String("https")) address.setScheme(QStringLiteral("wss"));
    if (address.scheme() == QLatin1String("http")) address.setScheme(QStringLiteral("ws"));
    return address;
}

QNetworkRequest upgradeRequest(const kobble::friends::LiveRequest& request) {
    QNetworkRequest upgrade(socketUrl(request.url));
    for (const auto& [name, value] : request.headers)
        upgrade.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return upgrade;
}

class WebLiveSocket final : public kobble::friends::LiveSocket {
public:
    WebLiveSocket(QNetworkRequest request, const LiveWebSocketFactory::Options& options,
                  LiveSocketEvents events)
        : request_(std::move(request)), events_(std::make_shared<LiveSocketEvents>(std::move(events))) {
        socket_.setMaxAllowedIncomingMessageSize(LiveWebSocketFactory::messageLimit);
        socket_.setMaxAllowedIncomingFrameSize(LiveWebSocketFactory::messageLimit);
        if (!options.trusted.isEmpty()) socket_.setSslConfiguration(withTrusted(options.trusted));
        connectTimer_.setSingleShot(true);
        connectTimer_.setInterval(options.connectWithin);
        QObject::connect(&connectTimer_, &QTimer::timeout, &socket_, [this] {
            end(std::nullopt);
            socket_.abort();
        });
        QObject::connect(&socket_, &QWebSocket::connected, &socket_, [this] {
            upgraded_ = true;
            connectTimer_.stop();
        });
        // Data messages are dropped: nothing connects to them.
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, &socket_,
                         [this](const QString& message) { received(message.toStdString()); });
        QObject::connect(
            &socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &socket_,
            [this] { end(upgraded_ ? std::optional(101) : refusedUpgradeStatus(socket_.errorString())); });
        QObject::connect(&socket_, &QWebSocket::disconnected, &socket_,
                         [this] { end(upgraded_ ? std::optional(101) : std::nullopt); });
    }
    WebLiveSocket(const WebLiveSocket&) = delete;
    WebLiveSocket& operator=(const WebLiveSocket&) = delete;
    ~WebLiveSocket() override { cancel(); }

    void resume() override {
        connectTimer_.start();
        socket_.open(request_);
    }
    // A text, not a protocol ping: the service answers it with a text, which counts as heard.
    void sendPing() override {
        if (upgraded_)
            socket_.sendTextMessage(QString::fromUtf8(protocol::livePing.data(), protocol::livePing.size()));
    }
    void cancel() override {
        events_.reset();
        ended_ = true;
        connectTimer_.stop();
        if (socket_.state() != QAbstractSocket::UnconnectedState)
            socket_.close(QWebSocketProtocol::CloseCodeGoingAway);
    }

private:
    void end(std::optional<int> status) {
        if (ended_) return;
        ended_ = true;
        connectTimer_.stop();
        report(LiveClosed{status});
    }
    // The texts that came since the link last heard reach it together in one turn, each only
    // once: a flood of frames costs the main thread one turn, not one for each.
    void received(std::string text) {
        if (!events_ || std::ranges::find(*heard_, text) != heard_->end()) return;
        if (heard_->size() >= kMostWaitingTexts) return;
        heard_->push_back(std::move(text));
        if (heard_->size() > 1) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [events = std::weak_ptr(events_), heard = heard_] {
                const std::vector<std::string> texts = std::exchange(*heard, {});
                for (const std::string& text : texts) {
                    const auto held = events.lock();
                    if (!held) return;
                    (*held)(LiveText{text});
                }
            },
            Qt::QueuedConnection);
    }
    // Each event reaches the link in a turn of its own, so the link may drop this socket while
    // handling it.
    void report(LiveSocketEvent event) {
        if (!events_) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [events = std::weak_ptr(events_), event = std::move(event)]() mutable {
                if (const auto held = events.lock()) (*held)(std::move(event));
            },
            Qt::QueuedConnection);
    }

    QNetworkRequest request_;
    // Distinct texts waiting for the link: past this many a flood loses its newest.
    static constexpr std::size_t kMostWaitingTexts = 16;

    std::shared_ptr<LiveSocketEvents> events_;
    std::shared_ptr<std::vector<std::string>> heard_ = std::make_shared<std::vector<std::string>>();
    QWebSocket socket_;
    QTimer connectTimer_;
    bool upgraded_ = false;
    bool ended_ = false;
};

} // namespace

LiveWebSocketFactory::LiveWebSocketFactory(Options options) : options_(std::move(options)) {}

std::unique_ptr<kobble::friends::LiveSocket>
LiveWebSocketFactory::open(const kobble::friends::LiveRequest& request, LiveSocketEvents events) {
    return std::make_unique<WebLiveSocket>(upgradeRequest(request), options_, std::move(events));
}

std::optional<int> refusedUpgradeStatus(QStringView errorText) {
    if (!errorText.startsWith(kRefusedUpgrade)) return std::nullopt;
    const QStringView rest = errorText.sliced(kRefusedUpgrade.size());
    if (rest.size() < 5 || !rest.sliced(3).startsWith(u" (")) return std::nullopt;
    int status = 0;
    for (const QChar digit : rest.first(3)) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        status = status * 10 + digit.digitValue();
    }
    return status >= 100 ? std::optional(status) : std::nullopt;
}

} // namespace kobble::platform::friends
