#pragma once

#include "service/program/OperatorKeys.hpp"
#include "service/routes/Router.hpp"
#include "service/server/HttpServer.hpp"
#include "service/server/LiveSockets.hpp"
#include "service/server/PokeChannel.hpp"
#include "service/store/Store.hpp"
#include "service/web/SourceRegistry.hpp"
#include "service/web/WebConfig.hpp"
#include "service/web/WebDesk.hpp"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QTimer>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::service::program {

struct ServiceSetup {
    std::filesystem::path data;
    // A PostgreSQL database's URI; without it the store is a SQLite file in `data`.
    std::optional<std::string> store;
    std::optional<std::int64_t> storeMaxBytes;
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0;
    // Other processes may listen on the same port, the system spreading the connections among them.
    bool reusePort = false;
    std::optional<QSslConfiguration> tls;
    OperatorKeys keys;
    std::optional<std::filesystem::path> packs;
    std::string status = "{}";
    server::LiveLimits live;
    server::ServerTimeouts timeouts;
    server::ServerLimits connections;
    // The helpers' web routes' sources; without them those routes offer none.
    std::optional<web::WebConfig> web;
    web::WebSection webSources;
    // Milliseconds since 1970.
    std::function<std::int64_t()> now;
};

// The running service: its store, routes, live link and server, on the calling thread's event loop.
class Service {
public:
    [[nodiscard]] static std::expected<std::unique_ptr<Service>, std::string> start(ServiceSetup setup);
    ~Service();

    [[nodiscard]] quint16 port() const { return server_->port(); }
    // Answers the requests under way, writes down what the next run must know, then calls
    // `stopped`; the store closes with the service.
    void stop(std::function<void()> stopped);
    [[nodiscard]] std::size_t mostConnections() const { return server_->mostConnections(); }
    // The web routes a source answers; none without the web section.
    [[nodiscard]] std::vector<std::string> webRoutes() const;

private:
    Service() = default;
    void sweep();

    std::unique_ptr<store::Store> store_;
    std::unique_ptr<routes::ServiceContext> context_;
    std::unique_ptr<web::UpstreamBudgets> budgets_;
    std::unique_ptr<web::WebDesk> web_;
    std::unique_ptr<routes::Router> router_;
    std::unique_ptr<server::LiveSockets> live_;
    // With a PostgreSQL store: the pokes between the processes that share it, and the routes'
    // pokes, told to this process's live links and to the others'.
    std::unique_ptr<server::PokeChannel> pokes_;
    std::unique_ptr<routes::HouseholdPokes> sharedPokes_;
    std::unique_ptr<server::HttpServer> server_;
    std::unique_ptr<QTimer> sweep_;
};

} // namespace kobble::service::program
