#pragma once

#include "service/routes/Router.hpp"
#include "service/server/LiveLink.hpp"

#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <chrono>
#include <expected>
#include <functional>
#include <optional>
#include <string>

class QTcpServer;
class QTcpSocket;

namespace kobble::service::server {

struct ServerTimeouts {
    // From a request's first byte to its last.
    std::chrono::milliseconds request{20'000};
    // A kept-alive connection with no request under way.
    std::chrono::milliseconds idle{60'000};
};

// Serves the routes over HTTP/1.1 (with TLS when it has a certificate) and hands vetted
// web-socket upgrades of the live address to the live link.
class HttpServer final : public QObject {
public:
    HttpServer(routes::Router& router, LiveLink& live, routes::ServiceContext& context,
               ServerTimeouts timeouts = {}, QObject* parent = nullptr);
    ~HttpServer() override;

    // Listens on the address; port 0 takes a free one. Without TLS only a loopback address is taken.
    [[nodiscard]] std::expected<void, std::string> listen(const QHostAddress& address, quint16 port,
                                                          const std::optional<QSslConfiguration>& tls);
    [[nodiscard]] quint16 port() const;
    // Takes no more connections and closes those between requests; a request under way is
    // answered and its connection closed. `stopped` is called once no connection is left (live
    // links are not waited for), or once a request's time is up.
    void stop(std::function<void()> stopped);

private:
    void accept();
    void serve(QTcpSocket* socket);
    // Answers every whole request the socket holds, until one is missing bytes, the connection
    // closes or it is handed to the live link.
    void answerNext(QTcpSocket* socket);
    void upgrade(QTcpSocket* socket, const http::HttpRequest& request);
    // Calls `stopped_` once no request connection is left.
    void stopWhenIdle();

    routes::Router& router_;
    LiveLink& live_;
    routes::ServiceContext& context_;
    ServerTimeouts timeouts_;
    QTcpServer* server_ = nullptr;
    bool stopping_ = false;
    std::function<void()> stopped_;
};

} // namespace kobble::service::server
