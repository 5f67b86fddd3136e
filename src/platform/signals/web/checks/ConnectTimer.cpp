/*
 * Times a TCP connection by queueing the work to the thread `mainThread_` lives in, where success,
 * an error and a timeout race to give the one answer.
 */
#include "platform/signals/web/checks/ConnectTimer.hpp"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <utility>

namespace kobble::platform {

void QtConnectTimer::time(const std::string& host, int port, int timeoutMs, Done done) {
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, host, port, timeoutMs, done = std::move(done)]() mutable {
            auto* socket = new QTcpSocket(&mainThread_);
            auto answer = std::make_shared<Done>(std::move(done));
            auto clock = std::make_shared<QElapsedTimer>();
            // Whichever comes first answers; the rest find it taken.
            auto finish = [socket, answer](std::optional<double> milliseconds) {
                if (!*answer) return;
                // The callback is emptied before it runs, so a signal raised by the callback or by
                // abort() finds it taken and cannot answer twice.
                std::exchange(*answer, nullptr)(milliseconds);
                socket->abort();
                socket->deleteLater();
            };
            QObject::connect(socket, &QTcpSocket::connected, socket,
                             [finish, clock] { finish(double(clock->nsecsElapsed()) / 1'000'000.0); });
            QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(std::nullopt); });
            // The socket is the timer's context: once it is deleted, a pending timeout is dropped
            // with it.
            QTimer::singleShot(timeoutMs, socket, [finish] { finish(std::nullopt); });
            // Started before the connect call, so that name lookup counts.
            clock->start();
            socket->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
        },
        Qt::QueuedConnection);
}

} // namespace kobble::platform
