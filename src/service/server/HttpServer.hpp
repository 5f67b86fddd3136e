#pragma once

#include "service/http/ForwardedFor.hpp"
#include "service/routes/Router.hpp"
#include "service/server/ClientCounts.hpp"
#include "service/server/Connection.hpp"
#include "service/server/LiveSockets.hpp"

#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QTimer>
#include <chrono>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QSocketNotifier;

namespace kobble::service::server {

struct ServerTimeouts {
    // From a TLS connection's first byte to its handshake's end.
    std::chrono::milliseconds handshake{5'000};
    // From a request's first byte to its last.
    std::chrono::milliseconds request{20'000};
    // A kept-alive connection with no request under way.
    std::chrono::milliseconds idle{60'000};
};

struct ServerLimits {
    // Connections held at once, live links among them; fewer when the process may not open as
    // many descriptors.
    // A connection counts from the moment it is taken, its TLS handshake unfinished.
    std::size_t connections = 14'000;
    // From one IPv4 address or one IPv6 /64, and from one IPv6 /48.
    std::size_t connectionsPerAddress = 256;
    std::size_t connectionsPerSite = 1024;
    // Their connections count in all but not by address: each request's client is the one their
    // X-Forwarded-For names, and a live link counts by that client's address.
    http::TrustedProxies trustedProxies;
    // Answers written that the client has not taken yet: past this its connection is not read.
    std::size_t unsentBytes = 64 * 1024;
    // Requests of one connection answered in one turn of the event loop, so that one client's
    // pipelined requests hold the others only so long.
    int answersPerTurn = 16;
};

// Serves the routes over HTTP/1.1 (with TLS when it has a certificate) and hands vetted
// web-socket upgrades of the live address to the live link, which then reads what comes in.
class HttpServer final : public QObject, private ConnectionListener {
public:
    HttpServer(routes::Router& router, LiveSockets& live, routes::ServiceContext& context,
               ServerTimeouts timeouts = {}, ServerLimits limits = {}, QObject* parent = nullptr);
    ~HttpServer() override;

    // Listens on the address; port 0 takes a free one. Without TLS only a loopback address is taken.
    // With `reusePort` other processes may listen on the same port, and the system spreads the
    // connections among them.
    [[nodiscard]] std::expected<void, std::string> listen(const QHostAddress& address, quint16 port,
                                                          const std::optional<QSslConfiguration>& tls,
                                                          bool reusePort = false);
    [[nodiscard]] quint16 port() const;
    // Takes no more connections and closes those between requests; a request under way is
    // answered and its connection closed. `stopped` is called once no connection is left (live
    // links are not waited for), or once a request's time is up.
    void stop(std::function<void()> stopped);
    // The connections it holds at most: the limit, or fewer when descriptors are fewer.
    [[nodiscard]] std::size_t mostConnections() const { return mostConnections_; }

private:
    using Clock = std::chrono::steady_clock;
    // What the server keeps of each connection it holds.
    struct Held {
        std::unique_ptr<Connection> connection;
        // When it is closed, or answered 408 while a request is under way.
        Clock::time_point deadline;
        bool inRequest = false;
        // Not read while the client has not taken its answers.
        bool waiting = false;
        // A request's answer is still to come from its route; the requests after it wait.
        bool awaiting = false;
        // Handed to the live link: no time-outs, no requests.
        bool live = false;
        // The client address it counts against; none for a trusted proxy's, until it is a live link.
        std::optional<std::string> countedAs;
        // What a live link is held against where every process on the store counts it.
        std::vector<std::string> linkKeys;
    };

    // Takes at most `most` of the connections waiting to be taken.
    void takeNew(int most);
    void closeListening();
    // Serves a new connection, or refuses it when the caps are reached.
    void accept(int descriptor);
    // `proxied`: it comes from a trusted proxy, and counts against no address.
    void serve(std::unique_ptr<Connection> connection, bool proxied);
    // What the server hears of the connections it serves.
    void ready(Connection& connection) override;
    void received(Connection& connection) override;
    void sent(Connection& connection) override;
    void closed(Connection& connection) override;
    // Answers every whole request the connection holds, until one is missing bytes, the
    // connection closes or it is handed to the live link.
    void answerNext(Connection& connection);
    void upgrade(Held& held, const http::HttpRequest& request, std::size_t requestBytes);
    // Holds the live link against the client's network and site and the household, across the
    // processes on the store; the problem to refuse it with when one of them holds its most.
    [[nodiscard]] std::optional<http::Problem> holdLink(Held& held, const std::string& client,
                                                        const std::string& household);
    // What the log and the connection need of an answered request: with its id, which names it
    // among every process's requests, and when it was read, for the time its answer took.
    struct Sent {
        std::string method;
        std::string route;
        std::string household;
        bool keepAlive = true;
        std::string id;
        Clock::time_point read;
    };
    [[nodiscard]] std::string nextRequestId();
    void logSent(const Sent& sent, int status) const;
    // Sends the answer; false when the connection closes with it.
    bool send(Held& held, const Sent& sent, const http::HttpResponse& response);
    // Hands the route where its later answer goes.
    void awaitAnswer(Held& held, const Sent& sent, const std::function<void(routes::Respond)>& later);
    // Calls `stopped_` once no request connection is left.
    void stopWhenIdle();
    void setDeadline(Held& held, std::chrono::milliseconds after);
    void passDeadlines();
    // Counts the connection against the client's address.
    void count(Held& held, const std::string& client);
    void forget(Connection& connection);

    routes::Router& router_;
    LiveSockets& live_;
    routes::ServiceContext& context_;
    ServerTimeouts timeouts_;
    ServerLimits limits_;
    std::size_t mostConnections_ = 0;
    std::unordered_map<Connection*, Held> held_;
    ClientCounts clients_;
    // Every held connection's deadline, earliest first, with one timer for the earliest.
    std::set<std::pair<Clock::time_point, Connection*>> deadlines_;
    // Request ids: this process's random tag, then its count of requests.
    std::uint32_t processTag_ = 0;
    std::uint64_t requests_ = 0;
    QTimer deadlineTimer_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> accepting_;
    std::optional<QSslConfiguration> tls_;
    bool stopping_ = false;
    std::function<void()> stopped_;
};

} // namespace kobble::service::server
