#include "service/server/HttpServer.hpp"

#include "core/Log.hpp"
#include "core/text/Ascii.hpp"
#include "protocol/Routes.hpp"
#include "service/auth/RequestSignature.hpp"
#include "service/http/ClientPrefix.hpp"
#include "service/http/RequestReader.hpp"
#include "service/routes/StoreProblem.hpp"
#include "service/server/ListeningSocket.hpp"

#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kobble::service::server {
namespace {

constexpr std::string_view kLivePath = protocol::route::live.pattern;
// More than the largest request the reader takes: its line, headers and body.
constexpr std::size_t kMostPeeked = 64 * 1024;
constexpr int kListenBacklog = 1024;
// Descriptors kept for the store, its checkpoints and the program itself.
constexpr std::size_t kSpareDescriptors = 64;
// How long the server waits, once out of descriptors, before it takes connections again.
constexpr std::chrono::milliseconds kAcceptAgain{100};
// New connections taken in one turn of the event loop, and connections closed at their deadline:
// a burst of them (a TLS one costs its context, half a millisecond) waits for the next turns
// rather than hold up the answers due now. Clients that all connect again at once, as those whose
// handshakes ran out together do, hold each turn two milliseconds at most.
constexpr int kTakenPerTurn = 4;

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

// Whether a friend confirmed the household: one made only to hold links has none.
store::Result<bool> hasFriends(store::FriendRecords& store, std::string_view household) {
    auto friends = store.friends(household);
    if (!friends) return std::unexpected(friends.error());
    return std::ranges::any_of(*friends, [](const store::FriendView& friendView) {
        return friendView.friendship.status == store::FriendStatus::accepted;
    });
}

void refuseAndClose(Connection& connection, const http::HttpResponse& response) {
    connection.send(response.wire(false));
    connection.close();
}

// A refused connection hears nothing but its close, and then goes.
class GoneWhenClosed final : public ConnectionListener {
public:
    void ready(Connection&) override {}
    void received(Connection&) override {}
    void sent(Connection&) override {}
    void closed(Connection& connection) override { connection.deleteLater(); }
};

} // namespace

HttpServer::HttpServer(routes::Router& router, LiveSockets& live, routes::ServiceContext& context,
                       ServerTimeouts timeouts, ServerLimits limits, QObject* parent)
    : QObject(parent), router_(router), live_(live), context_(context), timeouts_(timeouts), limits_(limits),
      mostConnections_(std::min(limits.connections, descriptorsLeft())),
      clients_(limits.connectionsPerAddress, limits.connectionsPerSite), processTag_(std::random_device{}()) {
    deadlineTimer_.setSingleShot(true);
    connect(&deadlineTimer_, &QTimer::timeout, this, &HttpServer::passDeadlines);
}

HttpServer::~HttpServer() {
    closeListening();
}

void HttpServer::closeListening() {
    if (listening_ < 0) return;
    accepting_.reset();
    ::close(std::exchange(listening_, -1));
}

std::expected<void, std::string> HttpServer::listen(const QHostAddress& address, quint16 port,
                                                    const std::optional<QSslConfiguration>& tls,
                                                    bool reusePort) {
    if (!tls && !address.isLoopback()) {
        return std::unexpected(std::string(
            "Plain http is served on a loopback address only: give the service a TLS certificate and key."));
    }
    tls_ = tls;
    // Room for a burst of households coming back at once (after a restart, all their live links).
    auto socket = listeningSocket(address, port, kListenBacklog, reusePort);
    if (!socket) return std::unexpected(socket.error());
    listening_ = *socket;
    // Every connection is served from the moment it is taken, its handshake included: nothing
    // waits in a queue of the server's behind a client slow to finish its own.
    accepting_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    connect(accepting_.get(), &QSocketNotifier::activated, this, [this] { takeNew(kTakenPerTurn); });
    return {};
}

quint16 HttpServer::port() const {
    return listening_ >= 0 ? listeningPort(listening_) : 0;
}

void HttpServer::takeNew(int most) {
    for (int taken = 0; taken < most;) {
        const int descriptor = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            accept(descriptor);
            ++taken;
        } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            // Out of descriptors: those it answered close meanwhile and give theirs back, so it
            // takes the waiting ones a moment later.
            accepting_->setEnabled(false);
            QTimer::singleShot(kAcceptAgain, this, [this] {
                if (!stopping_) accepting_->setEnabled(true);
            });
            return;
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return;
        }
    }
}

void HttpServer::stop(std::function<void()> stopped) {
    stopping_ = true;
    stopped_ = std::move(stopped);
    // Connections the system took that the server has not yet: their requests are under way too.
    if (listening_ >= 0) takeNew(std::numeric_limits<int>::max());
    closeListening();
    for (auto& [connection, held] : held_) {
        if (!connection->ready()) {
            connection->abort();
        } else if (!held.live && !held.inRequest && !connection->hasInput()) {
            connection->close();
        }
    }
    // A client that never reads its answer holds its connection no longer than a request may take.
    QTimer::singleShot(timeouts_.request, this, [this] {
        if (stopped_) std::exchange(stopped_, nullptr)();
    });
    stopWhenIdle();
}

void HttpServer::stopWhenIdle() {
    if (!stopped_) return;
    // Live links are not waited for.
    if (std::ranges::any_of(held_, [](const auto& entry) { return !entry.second.live; })) return;
    std::exchange(stopped_, nullptr)();
}

void HttpServer::accept(int descriptor) {
    const std::string peer = peerAddress(descriptor);
    const bool proxied = limits_.trustedProxies.trusts(peer);
    if (held_.size() < mostConnections_ && (proxied || clients_.hasRoom(peer))) {
        if (!tls_) return serve(plainConnection(descriptor, kMostPeeked), proxied);
        if (auto secure = secureConnection(descriptor, *tls_, kMostPeeked)) serve(std::move(secure), proxied);
        return;
    }
    logAnswer("-", "-", 503, "");
    // A handshake is not begun for a refusal: it would cost a TLS context, and hold the
    // connection uncounted while it ran.
    if (tls_) {
        ::close(descriptor);
        return;
    }
    Connection& refused = *plainConnection(descriptor, kMostPeeked).release();
    // It goes once closed; nothing else holds it.
    static GoneWhenClosed goneWhenClosed;
    refused.listen(&goneWhenClosed);
    refuseAndClose(
        refused, http::HttpResponse::problem({503, "The service takes no more connections right now.", {}}));
}

void HttpServer::serve(std::unique_ptr<Connection> owned, bool proxied) {
    Connection& connection = *owned;
    Held& held = held_[&connection];
    held.connection = std::move(owned);
    if (!proxied) count(held, connection.peer());
    setDeadline(held, connection.ready() ? timeouts_.idle : timeouts_.handshake);
    connection.listen(this);
    if (!connection.received().empty()) answerNext(connection);
}

void HttpServer::ready(Connection& connection) { setDeadline(held_.at(&connection), timeouts_.idle); }

void HttpServer::received(Connection& connection) {
    const auto held = held_.find(&connection);
    if (held == held_.end()) return;
    if (held->second.live) return live_.received(connection);
    answerNext(connection);
}

void HttpServer::sent(Connection& connection) {
    Held& held = held_.at(&connection);
    if (held.live || !held.waiting || connection.unsent() > limits_.unsentBytes) return;
    held.waiting = false;
    answerNext(connection);
}

void HttpServer::closed(Connection& connection) { forget(connection); }

void HttpServer::count(Held& held, const std::string& client) {
    clients_.add(client);
    held.countedAs = client;
}

void HttpServer::forget(Connection& connection) {
    const auto found = held_.find(&connection);
    if (found == held_.end()) return;
    Held& held = found->second;
    if (held.live) live_.dropped(connection);
    deadlines_.erase({held.deadline, &connection});
    if (held.countedAs) clients_.remove(*held.countedAs);
    if (!held.linkKeys.empty()) {
        if (auto released = context_.store.releaseLink(held.linkKeys); !released) {
            core::log(core::LogLevel::warning, "live",
                      "a closed live link still counts against its client until this process stops: " +
                          released.error().message);
        }
    }
    // Its own event may be the one under way.
    held.connection.release()->deleteLater();
    held_.erase(found);
    stopWhenIdle();
}

void HttpServer::setDeadline(Held& held, std::chrono::milliseconds after) {
    Connection* connection = held.connection.get();
    deadlines_.erase({held.deadline, connection});
    held.deadline = Clock::now() + after;
    deadlines_.emplace(held.deadline, connection);
    if (deadlines_.begin()->second == connection) {
        deadlineTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(held.deadline - Clock::now()));
    }
}

void HttpServer::passDeadlines() {
    const auto now = Clock::now();
    for (int passed = 0; !deadlines_.empty() && deadlines_.begin()->first <= now; ++passed) {
        if (passed == kTakenPerTurn) {
            deadlineTimer_.start(0);
            return;
        }
        Connection& connection = *deadlines_.begin()->second;
        deadlines_.erase(deadlines_.begin());
        // Out of the set, it has no deadline left until it is closed.
        Held& held = held_.at(&connection);
        held.deadline = Clock::time_point::max();
        if (!connection.ready()) {
            connection.abort();
        } else if (held.awaiting) {
            held.awaiting = false;
            logAnswer("-", "-", 504, "");
            refuseAndClose(connection,
                           http::HttpResponse::problem({504, "The answer took too long to come.", {}}));
        } else if (held.inRequest) {
            refuseAndClose(connection,
                           http::HttpResponse::problem({408, "The request took too long to arrive.", {}}));
        } else {
            connection.close();
        }
    }
    if (!deadlines_.empty()) {
        deadlineTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(deadlines_.begin()->first - now));
    }
}

void HttpServer::answerNext(Connection& connection) {
    Held& held = held_.at(&connection);
    for (int answers = 0;; ++answers) {
        if (!connection.isOpen() || held.live) return;
        // What the client has not taken stays bounded: its requests wait in its own connection.
        if (connection.unsent() > limits_.unsentBytes) {
            held.waiting = true;
            return;
        }
        if (answers == limits_.answersPerTurn) {
            QTimer::singleShot(0, &connection, [this, &connection] { answerNext(connection); });
            return;
        }
        const std::string_view bytes = connection.received();
        auto read = http::readRequest(bytes, [this](std::string_view method, std::string_view rawPath) {
            return router_.bodyLimit(method, rawPath);
        });
        if (!read) {
            core::log(core::LogLevel::info, "http", fmt::format("refused {}", read.error().status));
            refuseAndClose(connection, http::HttpResponse::problem(read.error()));
            return;
        }
        if (!*read) {
            // A request has begun: it must arrive whole within the request time-out.
            if (!bytes.empty() && !held.inRequest) {
                held.inRequest = true;
                setDeadline(held, timeouts_.request);
            }
            return;
        }
        http::HttpRequest& request = (*read)->request;
        auto client = http::clientAddress(connection.peer(), request, limits_.trustedProxies);
        if (!client) {
            core::log(core::LogLevel::warning, "http", "refused 400: a trusted proxy's X-Forwarded-For names no address");
            refuseAndClose(connection, http::HttpResponse::problem(
                                           {400, "The proxy's X-Forwarded-For does not name an address.", {}}));
            return;
        }
        request.peer = std::move(*client);
        if (request.path == kLivePath) {
            upgrade(held, request, (*read)->consumed);
            return;
        }
        connection.take((*read)->consumed);
        const Clock::time_point readAt = Clock::now();
        routes::Answered answered = router_.answer(request);
        const Sent sent{request.method, std::string(router_.patternOf(request.method, request.rawPath)),
                        std::move(answered.household), request.keepAlive, nextRequestId(), readAt};
        if (answered.later) {
            awaitAnswer(held, sent, answered.later);
            // Answered at once (from what the route had at hand): the next request may be read.
            if (held.awaiting) return;
            continue;
        }
        if (!send(held, sent, answered.response)) return;
    }
}

bool HttpServer::send(Held& held, const Sent& sent, const http::HttpResponse& response) {
    Connection& connection = *held.connection;
    logSent(sent, response.status);
    const bool keepAlive = sent.keepAlive && !stopping_;
    connection.send(response.wire(keepAlive));
    if (!keepAlive) {
        connection.close();
        return false;
    }
    held.inRequest = false;
    setDeadline(held, timeouts_.idle);
    return true;
}

void HttpServer::awaitAnswer(Held& held, const Sent& sent, const std::function<void(routes::Respond)>& later) {
    // The connection's request time bounds the wait; its requests after this one wait their turn.
    held.awaiting = true;
    held.inRequest = true;
    setDeadline(held, timeouts_.request);
    const QPointer<Connection> connection(held.connection.get());
    // While `later` runs, an answer given goes out and the caller reads on; after, the answer
    // reads on itself.
    auto answeredNow = std::make_shared<bool>(true);
    later([this, connection, sent, answeredNow](http::HttpResponse response) {
        if (!connection) return;
        const auto found = held_.find(connection.data());
        if (found == held_.end() || !found->second.awaiting || !connection->isOpen()) return;
        Held& mine = found->second;
        mine.awaiting = false;
        if (!send(mine, sent, response) || *answeredNow) return;
        answerNext(*connection);
    });
    *answeredNow = false;
}

std::string HttpServer::nextRequestId() {
    return fmt::format("{:08x}-{}", processTag_, ++requests_);
}

void HttpServer::logSent(const Sent& sent, int status) const {
    const double tookMs = std::chrono::duration<double, std::milli>(Clock::now() - sent.read).count();
    core::log(status >= 500 ? core::LogLevel::warning : core::LogLevel::info, "http",
              fmt::format("{} {} {} {} {:.1f}ms {}", sent.method, sent.route, status,
                          sent.household.empty() ? "-" : sent.household, tookMs, sent.id));
}

void HttpServer::upgrade(Held& held, const http::HttpRequest& request, std::size_t requestBytes) {
    Connection& connection = *held.connection;
    Sent sent{request.method, std::string(kLivePath), {}, false, nextRequestId(), Clock::now()};
    // Only a household whose signature checked is named.
    auto refuse = [&](const http::Problem& problem, std::string_view household = {}) {
        sent.household = household;
        logSent(sent, problem.status);
        http::HttpResponse response = http::HttpResponse::problem(problem);
        if (problem.status == 426) response.headers.emplace_back("Sec-WebSocket-Version", "13");
        refuseAndClose(connection, response);
    };
    if (request.method != "GET") return refuse({405, "The live address takes GET only.", {}});
    if (!asksForUpgrade(request) || request.header("sec-websocket-version") != "13" ||
        !request.header("sec-websocket-key")) {
        return refuse({426, "The live address speaks web sockets only.", {}});
    }
    std::string refusedAs;
    auto signer = auth::checkSignature(request, context_.store, context_.now() / 1000,
                                       [&](const store::HouseholdRow& row) -> std::optional<http::Problem> {
                                           if (!row.helpersOnly) return std::nullopt;
                                           refusedAs = row.id;
                                           return routes::helpersOnlyRefusal();
                                       });
    if (!signer) return refuse(signer.error(), refusedAs);
    if (auto many = context_.rates.take(routes::kLiveUpgrades, {}, request.peer, context_.now())) {
        sent.household = signer->id;
        logSent(sent, 429);
        return refuseAndClose(connection, *many);
    }
    const auto friendly = hasFriends(context_.store, signer->id);
    if (!friendly) return refuse(routes::storeProblem(friendly.error()), signer->id);
    // A proxy's link counts against the client it is for.
    const bool counted = held.countedAs.has_value();
    if (!counted && !clients_.hasRoom(request.peer))
        return refuse({503, "The service takes no more connections from your network right now.", {}},
                      signer->id);
    if (auto busy = live_.vet(signer->id, *friendly)) return refuse(*busy, signer->id);
    if (auto busy = holdLink(held, request.peer, signer->id)) return refuse(*busy, signer->id);
    // Last of all, so that an ask refused for another reason takes none of the household's turns;
    // the hold just taken goes with the connection.
    if (auto many = context_.rates.take(routes::kLiveLinksOpened, signer->id, {}, context_.now())) {
        sent.household = signer->id;
        logSent(sent, many->status);
        return refuseAndClose(connection, *many);
    }
    if (!counted) count(held, request.peer);

    sent.household = signer->id;
    logSent(sent, 101);
    // From here the live link reads the connection; it still counts against the connections, and
    // the server still learns when it closes.
    held.live = true;
    deadlines_.erase({held.deadline, &connection});
    held.deadline = Clock::time_point::max();
    const std::string key(*request.header("sec-websocket-key"));
    const std::string household = signer->id;
    connection.take(requestBytes);
    live_.take(connection, household, key);
}

std::optional<http::Problem> HttpServer::holdLink(Held& held, const std::string& client,
                                                  const std::string& household) {
    const std::int64_t perHousehold = static_cast<std::int64_t>(live_.limits().socketsPerHousehold);
    const store::LinkHold holds[] = {
        {"network " + http::clientPrefix(client, http::PrefixWidth::network),
         static_cast<std::int64_t>(limits_.connectionsPerAddress)},
        {"site " + http::clientPrefix(client, http::PrefixWidth::site),
         static_cast<std::int64_t>(limits_.connectionsPerSite)},
        {"household " + household, perHousehold},
    };
    auto taken = context_.store.holdLink(holds, context_.now());
    if (!taken) return routes::storeProblem(taken.error());
    if (!*taken) return http::Problem{503, "The service takes no more live links right now.", {}};
    for (const store::LinkHold& hold : holds)
        held.linkKeys.push_back(hold.key);
    return std::nullopt;
}

} // namespace kobble::service::server
