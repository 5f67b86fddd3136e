/*
 * Runs web sockets on the thread of `mainThread_`, whichever thread calls: open, send and close
 * queue their work there, so the socket map needs no lock. While the transport lives, a connection
 * leaves the map through `end`, either because the socket disconnected or failed, or because the
 * caller closed it. Only the first case is reported to the listener.
 */
#include "platform/signals/web/QtWebSocketTransport.hpp"

#include <QUrl>
#include <QWebSocket>
#include <memory>
#include <utility>

namespace kobble::platform {

QtWebSocketTransport::QtWebSocketTransport(std::size_t maxMessage) : maxMessage_(maxMessage) {}

QtWebSocketTransport::~QtWebSocketTransport() {
    for (const auto& [id, socket] : sockets_) {
        // Handlers are cut off first: `abort` may emit `disconnected`, whose handler would erase
        // from the map this loop is walking.
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
        delete socket;
    }
}

void QtWebSocketTransport::open(Id id, const std::string& url, std::shared_ptr<WebSocketListener> listener) {
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, id, url, shared = std::move(listener)] {
            auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest);
            socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(maxMessage_));
            socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(maxMessage_));
            sockets_[id] = socket;
            QObject::connect(socket, &QWebSocket::textMessageReceived, &mainThread_,
                             [shared, id](const QString& text) { shared->message(id, text.toStdString()); });
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, &mainThread_,
                             [shared, id](const QByteArray&) { shared->message(id, std::nullopt); });
            // A refused handshake or a lost connection ends in `disconnected`, an error too.
            const auto ended = [this, shared, id] {
                // One failure can raise both `error` and `disconnected`. The first removes the id,
                // so the listener hears of the end once.
                if (!sockets_.contains(id)) return;
                end(id);
                shared->ended(id);
            };
            QObject::connect(socket, &QWebSocket::disconnected, &mainThread_, ended);
            QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &mainThread_, ended);
            socket->open(QUrl(QString::fromStdString(url)));
        },
        Qt::QueuedConnection);
}

void QtWebSocketTransport::send(Id id, std::string text) {
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, id, text = std::move(text)] {
            // Text for an id that has ended or was not opened is dropped.
            if (const auto found = sockets_.find(id); found != sockets_.end())
                (void)found->second->sendTextMessage(QString::fromStdString(text));
        },
        Qt::QueuedConnection);
}

void QtWebSocketTransport::close(Id id, int code) {
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, id, code] {
            const auto found = sockets_.find(id);
            if (found == sockets_.end()) return;
            QWebSocket* socket = found->second;
            // Forgotten before it is closed, so the `disconnected` this brings is not reported to
            // the listener.
            end(id);
            // A handshake still under way has nobody to say goodbye to.
            if (socket->state() == QAbstractSocket::ConnectedState) {
                socket->close(static_cast<QWebSocketProtocol::CloseCode>(code));
            } else {
                socket->abort();
            }
        },
        Qt::QueuedConnection);
}

// Forgets the connection: its signals reach no handler, and it goes once Qt is done with it.
void QtWebSocketTransport::end(Id id) {
    const auto found = sockets_.find(id);
    if (found == sockets_.end()) return;
    QWebSocket* socket = found->second;
    sockets_.erase(found);
    QObject::disconnect(socket, nullptr, &mainThread_, nullptr);
    // Made after the handlers are cut, with the socket as its own receiver. Deletion is deferred
    // because `end` can run inside one of the socket's signals.
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // An unconnected socket may emit no further `disconnected`, so it is booked for deletion here;
    // booking it twice does no harm.
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

} // namespace kobble::platform
