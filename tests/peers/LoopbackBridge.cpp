// Carries TCP connections between network namespaces through a Unix socket, which every namespace
// reaches as a file, so that a service listening on one namespace's loopback answers on another's.
//   LoopbackBridge tcp PORT SOCKET    listens on 127.0.0.1:PORT; each connection goes on to SOCKET
//   LoopbackBridge unix SOCKET PORT   listens on SOCKET; each connection goes on to 127.0.0.1:PORT
// Prints "listening" once it is. Each pair of connections ends when either side does.
#include <QCoreApplication>
#include <QHostAddress>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

namespace {

// Joins a connection to the one it was carried on to, once that one is up: what came first goes at
// once. Both go once either closes.
void pipe(QIODevice* incoming, QIODevice* outgoing) {
    const auto carry = [](QIODevice* from, QIODevice* to) {
        QObject::connect(from, &QIODevice::readyRead, to, [from, to] { to->write(from->readAll()); });
    };
    for (QIODevice* side : {incoming, outgoing})
        QObject::connect(side, &QIODevice::aboutToClose, side, [incoming, outgoing] {
            incoming->deleteLater();
            outgoing->deleteLater();
        });
    const auto joined = [incoming, outgoing, carry] {
        carry(incoming, outgoing);
        carry(outgoing, incoming);
        outgoing->write(incoming->readAll());
    };
    if (auto* local = qobject_cast<QLocalSocket*>(outgoing)) {
        QObject::connect(local, &QLocalSocket::connected, local, joined);
        QObject::connect(local, &QLocalSocket::errorOccurred, incoming, &QIODevice::close);
    } else if (auto* tcp = qobject_cast<QTcpSocket*>(outgoing)) {
        QObject::connect(tcp, &QTcpSocket::connected, tcp, joined);
        QObject::connect(tcp, &QTcpSocket::errorOccurred, incoming, &QIODevice::close);
    }
}

void closeOnEnd(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QTcpSocket::close);
}

void closeOnEnd(QLocalSocket* socket) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QLocalSocket::close);
}

bool listenTcp(quint16 port, const QString& socketPath, QObject& owner) {
    auto* server = new QTcpServer(&owner);
    QObject::connect(server, &QTcpServer::newConnection, server, [server, socketPath] {
        while (QTcpSocket* incoming = server->nextPendingConnection()) {
            auto* outgoing = new QLocalSocket;
            closeOnEnd(incoming);
            closeOnEnd(outgoing);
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
            closeOnEnd(incoming);
            closeOnEnd(outgoing);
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
