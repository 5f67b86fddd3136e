// Carries TCP connections between network namespaces through a Unix socket, which every namespace
// reaches as a file, so that a service listening on one namespace's loopback answers on another's.
//   LoopbackBridge tcp PORT SOCKET    listens on 127.0.0.1:PORT; each connection goes on to SOCKET
//   LoopbackBridge unix SOCKET PORT   listens on SOCKET; each connection goes on to 127.0.0.1:PORT
// Prints "listening" once it is. Each pair of connections ends when either side does.
#include <QCoreApplication>
#include <QHostAddress>
#include <QLocalServer>
#include <QPointer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Ends a side once what it still has to write has gone.
void endGracefully(QIODevice* side) {
    if (auto* tcp = qobject_cast<QTcpSocket*>(side)) tcp->disconnectFromHost();
    else if (auto* local = qobject_cast<QLocalSocket*>(side)) local->disconnectFromServer();
}

template <class Socket>
void onEnd(Socket* socket, std::function<void()> ended) {
    QObject::connect(socket, &Socket::disconnected, socket, std::move(ended));
}

// Joins a connection to the one it was carried on to, once that one is up: what came first goes at
// once. When either side ends, what it sent last still goes on and the other ends after writing
// it: a service that answers and closes must not lose the answer in the bridge.
template <class Incoming, class Outgoing>
void pipe(Incoming* incoming, Outgoing* outgoing) {
    auto joined = std::make_shared<bool>(false);
    const auto carry = [](QIODevice* from, QIODevice* to) {
        QObject::connect(from, &QIODevice::readyRead, to, [from, to] { to->write(from->readAll()); });
    };
    const auto ending = [joined](QIODevice* side, QIODevice* other) {
        return [side, partner = QPointer<QIODevice>(other), joined] {
            if (partner && *joined) partner->write(side->readAll());
            if (partner) endGracefully(partner);
            side->deleteLater();
        };
    };
    onEnd(incoming, ending(incoming, outgoing));
    onEnd(outgoing, ending(outgoing, incoming));
    QObject::connect(outgoing, &Outgoing::connected, outgoing, [incoming, outgoing, carry, joined] {
        *joined = true;
        carry(incoming, outgoing);
        carry(outgoing, incoming);
        outgoing->write(incoming->readAll());
    });
    // Never reached: the incoming side goes, and this one with it.
    QObject::connect(outgoing, &Outgoing::errorOccurred, incoming, [incoming, outgoing, joined] {
        if (*joined) return;
        endGracefully(incoming);
        outgoing->deleteLater();
    });
}

bool listenTcp(quint16 port, const QString& socketPath, QObject& owner) {
    auto* server = new QTcpServer(&owner);
    QObject::connect(server, &QTcpServer::newConnection, server, [server, socketPath] {
        while (QTcpSocket* incoming = server->nextPendingConnection()) {
            auto* outgoing = new QLocalSocket;
            pipe(incoming, outgoing);
            outgoing->connectToServer(socketPath);
        }
    });
    return server->listen(QHostAddress::LocalHost, port);
}

bool listenUnix(const QString& socketPath, quint16 port, QObject& owner) {
    auto* server = new QLocalServer(&owner);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, port] {
        while (QLocalSocket* incoming = server->nextPendingConnection()) {
            auto* outgoing = new QTcpSocket;
            pipe(incoming, outgoing);
            outgoing->connectToHost(QHostAddress::LocalHost, port);
        }
    });
    QLocalServer::removeServer(socketPath);
    return server->listen(socketPath);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList words = app.arguments().mid(1);
    if (words.size() != 3) return 2;
    bool number = false;
    const bool tcp = words[0] == "tcp";
    const quint16 port = quint16((tcp ? words[1] : words[2]).toUInt(&number));
    if (!number || (!tcp && words[0] != "unix")) return 2;
    QObject owner;
    if (!(tcp ? listenTcp(port, words[2], owner) : listenUnix(words[1], port, owner))) return 1;
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
