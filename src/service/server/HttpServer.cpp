#include "service/server/HttpServer.hpp"

#include "core/Log.hpp"
#include "core/text/Ascii.hpp"
#include "service/auth/RequestSignature.hpp"
#include "service/http/RequestReader.hpp"

#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <utility>

namespace kobble::service::server {
namespace {

constexpr std::string_view kLivePath = "/v1/live";
// More than the largest request the reader takes: its line, headers and body.
constexpr qint64 kMostPeeked = 64 * 1024;
constexpr const char* kInRequest = "inRequest";
// Set while the connection waits for the client to take its answers.
constexpr const char* kHeld = "held";
constexpr int kListenBacklog = 1024;
// Descriptors kept for the store, its checkpoints and the program itself.
constexpr std::size_t kSpareDescriptors = 64;
// How long the server waits, once out of descriptors, before it takes connections again.
constexpr std::chrono::milliseconds kAcceptAgain{100};

std::size_t descriptorsLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    return limit.rlim_cur > kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : 0;
}

bool asksForUpgrade(const http::HttpRequest& request) {
    const auto upgrade = request.header("upgrade");
    return upgrade && core::sameIgnoringAsciiCase(*upgrade, "websocket");
}

// Ids and statuses only: the route's pattern stands for the path, whose codes are not for the log.
void logAnswer(std::string_view method, std::string_view route, int status, std::string_view household) {
    core::log(status >= 500 ? core::LogLevel::warning : core::LogLevel::info, "http",
              fmt::format("{} {} {} {}", method, route, status, household.empty() ? "-" : household));
}

QTimer* timerOf(QTcpSocket* socket) {
    return socket->findChild<QTimer*>(QStringLiteral("timeout"), Qt::FindDirectChildrenOnly);
}

// Whether a request has begun on the connection: read in part, or arrived and not read yet.
bool hasRequestUnderWay(QTcpSocket* socket, const QTimer& timer) {
    int unread = 0;
    return timer.property(kInRequest).toBool() || socket->bytesAvailable() > 0 ||
           (::ioctl(static_cast<int>(socket->socketDescriptor()), FIONREAD, &unread) == 0 && unread > 0);
}

void refuseAndClose(QTcpSocket* socket, const http::HttpResponse& response) {
    const std::string wire = response.wire(false);
    socket->write(wire.data(), static_cast<qint64>(wire.size()));
    socket->disconnectFromHost();
}

} // namespace

HttpServer::HttpServer(routes::Router& router, LiveLink& live, routes::ServiceContext& context,
                       ServerTimeouts timeouts, ServerLimits limits, QObject* parent)
    : QObject(parent), router_(router), live_(live), context_(context), timeouts_(timeouts), limits_(limits),
      mostConnections_(std::min(limits.connections, descriptorsLeft())) {}

HttpServer::~HttpServer() = default;

std::expected<void, std::string> HttpServer::listen(const QHostAddress& address, quint16 port,
                                                    const std::optional<QSslConfiguration>& tls) {
    if (!tls && !address.isLoopback()) {
        return std::unexpected(std::string(
            "Plain http is served on a loopback address only: give the service a TLS certificate and key."));
    }
    if (tls) {
        auto* secure = new QSslServer(this);
        secure->setSslConfiguration(*tls);
        server_ = secure;
    } else {
        server_ = new QTcpServer(this);
    }
    // Room for a burst of households coming back at once (after a restart, all their live links).
    server_->setListenBacklogSize(kListenBacklog);
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, &HttpServer::accept);
    // Out of descriptors the server stops taking connections for good; those it answered close
    // meanwhile and give theirs back, so it takes the waiting ones a moment later.
    connect(server_, &QTcpServer::acceptError, this, [this] {
        QTimer::singleShot(kAcceptAgain, this, [this] {
            if (!stopping_) server_->resumeAccepting();
        });
    });
    if (!server_->listen(address, port)) {
        return std::unexpected(fmt::format("Cannot listen on {} port {}: {}",
                                           address.toString().toStdString(), port,
                                           server_->errorString().toStdString()));
    }
    return {};
}

quint16 HttpServer::port() const {
    return server_ ? server_->serverPort() : 0;
}

void HttpServer::stop(std::function<void()> stopped) {
    stopping_ = true;
    stopped_ = std::move(stopped);
    // Connections the system took that the server has not yet: their requests are under way too.
    while (server_->waitForNewConnection(0))
        accept();
    server_->close();
    for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>()) {
        QTimer* timer = timerOf(socket);
        if (timer && !hasRequestUnderWay(socket, *timer)) socket->disconnectFromHost();
    }
    // A client that never reads its answer holds its connection no longer than a request may take.
    QTimer::singleShot(timeouts_.request, this, [this] {
        if (stopped_) std::exchange(stopped_, nullptr)();
    });
    stopWhenIdle();
}

void HttpServer::stopWhenIdle() {
    if (!stopped_) return;
    const auto sockets = server_->findChildren<QTcpSocket*>();
    // A socket the live link took has no time-out of ours.
    if (std::ranges::any_of(sockets, [](QTcpSocket* socket) { return timerOf(socket) != nullptr; })) return;
    std::exchange(stopped_, nullptr)();
}

void HttpServer::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection())
        serve(socket);
}

void HttpServer::hold(QTcpSocket* socket, const QString& address) {
    ++held_;
    ++perAddress_[address];
    connect(socket, &QObject::destroyed, this, [this, address] {
        --held_;
        if (--perAddress_[address] == 0) perAddress_.erase(address);
    });
}

void HttpServer::serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    const QString address = socket->peerAddress().toString();
    const auto fromAddress = perAddress_.find(address);
    if (held_ >= mostConnections_ ||
        (fromAddress != perAddress_.end() && fromAddress->second >= limits_.connectionsPerAddress)) {
        logAnswer("-", "-", 503, "");
        return refuseAndClose(socket, http::HttpResponse::problem(
                                          {503, "The service takes no more connections right now.", {}}));
    }
    hold(socket, address);
    // A client that sends faster than it is answered waits on its own connection.
    socket->setReadBufferSize(kMostPeeked);
    auto* timer = new QTimer(socket);
    timer->setObjectName(QStringLiteral("timeout"));
    timer->setSingleShot(true);
    timer->setProperty(kInRequest, false);
    timer->start(timeouts_.idle);
    connect(timer, &QTimer::timeout, this, [socket, timer] {
        if (timer->property(kInRequest).toBool()) {
            refuseAndClose(socket,
                           http::HttpResponse::problem({408, "The request took too long to arrive.", {}}));
        } else {
            socket->disconnectFromHost();
        }
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answerNext(socket); });
    // Once it is gone from the server's children.
    connect(socket, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &HttpServer::stopWhenIdle); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        if (socket->property(kHeld).toBool() && socket->bytesToWrite() <= limits_.unsentBytes) {
            socket->setProperty(kHeld, false);
            answerNext(socket);
        }
    });
    if (socket->bytesAvailable() > 0) answerNext(socket);
}

void HttpServer::answerNext(QTcpSocket* socket) {
    auto* timer = timerOf(socket);
    for (int answers = 0;; ++answers) {
        if (socket->state() != QAbstractSocket::ConnectedState) return;
        // What the client has not taken stays bounded: its requests wait in its own connection.
        if (socket->bytesToWrite() > limits_.unsentBytes) {
            socket->setProperty(kHeld, true);
            return;
        }
        if (answers == limits_.answersPerTurn) {
            QTimer::singleShot(0, socket, [this, socket] { answerNext(socket); });
            return;
        }
        const QByteArray bytes = socket->peek(std::min(socket->bytesAvailable(), kMostPeeked));
        auto read =
            http::readRequest(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                              [this](std::string_view method, std::string_view rawPath) {
                                  return router_.bodyLimit(method, rawPath);
                              });
        if (!read) {
            core::log(core::LogLevel::info, "http", fmt::format("refused {}", read.error().status));
            refuseAndClose(socket, http::HttpResponse::problem(read.error()));
            return;
        }
        if (!*read) {
            // A request has begun: it must arrive whole within the request time-out.
            if (!bytes.isEmpty() && !timer->property(kInRequest).toBool()) {
                timer->setProperty(kInRequest, true);
                timer->start(timeouts_.request);
            }
            return;
        }
        http::HttpRequest& request = (*read)->request;
        request.peer = socket->peerAddress().toString().toStdString();
        if (request.path == kLivePath) {
            upgrade(socket, request, (*read)->consumed);
            return;
        }
        socket->skip(static_cast<qint64>((*read)->consumed));
        const routes::Answered answered = router_.answer(request);
        logAnswer(request.method, router_.patternOf(request.method, request.rawPath),
                  answered.response.status, answered.household);
        const bool keepAlive = request.keepAlive && !stopping_;
        const std::string wire = answered.response.wire(keepAlive);
        socket->write(wire.data(), static_cast<qint64>(wire.size()));
        // Out now, rather than at the event loop's next turn over every connection.
        socket->flush();
        if (!keepAlive) {
            socket->disconnectFromHost();
            return;
        }
        timer->setProperty(kInRequest, false);
        timer->start(timeouts_.idle);
    }
}

void HttpServer::upgrade(QTcpSocket* socket, const http::HttpRequest& request, std::size_t requestBytes) {
    // Only a household whose signature checked is named.
    auto refuse = [&](const http::Problem& problem, std::string_view household = {}) {
        logAnswer(request.method, kLivePath, problem.status, household);
        http::HttpResponse response = http::HttpResponse::problem(problem);
        if (problem.status == 426) response.headers.emplace_back("Sec-WebSocket-Version", "13");
        refuseAndClose(socket, response);
    };
    if (request.method != "GET") return refuse({405, "The live address takes GET only.", {}});
    if (!asksForUpgrade(request) || request.header("sec-websocket-version") != "13" ||
        !request.header("sec-websocket-key")) {
        return refuse({426, "The live address speaks web sockets only.", {}});
    }
    auto signer = auth::checkSignature(request, context_.store, context_.now() / 1000);
    if (!signer) return refuse(signer.error());
    if (auto many = context_.rates.take(routes::kLiveUpgrades, {}, request.peer, context_.now())) {
        logAnswer(request.method, kLivePath, 429, signer->id);
        return refuseAndClose(socket, *many);
    }
    if (auto busy = live_.vet(signer->id)) return refuse(*busy, signer->id);

    logAnswer(request.method, kLivePath, 101, signer->id);
    // From here the live link owns the connection.
    // It still counts against the connections until its socket is gone.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    disconnect(socket, &QTcpSocket::bytesWritten, this, nullptr);
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    delete timerOf(socket);
    live_.take(socket, signer->id, *request.header("sec-websocket-key"), requestBytes);
}

} // namespace kobble::service::server
