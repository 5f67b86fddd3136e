// kobble-service: the friends service a group of Kobble households shares.
//   kobble-service keys DIR [BASE-URL]    makes the operator's keys and prints the config.json lines
//   kobble-service keys --config FILE [BASE-URL]
//                                         the same in the config's keys folder, the base URL with
//                                         the port the config serves
//   kobble-service serve --config FILE    runs the service
//   kobble-service backup [--config FILE] TARGET
//                                         copies the running service's store to TARGET, checked
//   kobble-service migrate --from FILE --to URI
//                                         moves a stopped service's SQLite store into an empty
//                                         PostgreSQL database
//   kobble-service --version | --help

#include "core/Log.hpp"
#include "service/program/DatabaseWait.hpp"
#include "service/program/OperatorKeys.hpp"
#include "service/program/Service.hpp"
#include "service/program/ServiceConfig.hpp"
#include "service/program/StatusDocument.hpp"
#include "service/program/StopSignals.hpp"
#include "service/program/StoreMigration.hpp"
#include "service/program/TlsFiles.hpp"
#include "service/store/SqliteBackup.hpp"
#include "service/store/StoreSchema.hpp"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <expected>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace kobble::service;

constexpr const char* kUsage = "Usage: kobble-service keys DIR [BASE-URL]\n"
                               "       kobble-service keys --config FILE [BASE-URL]\n"
                               "       kobble-service serve --config FILE\n"
                               "       kobble-service backup [--config FILE] TARGET\n"
                               "       kobble-service migrate --from FILE --to postgresql://...\n"
                               "       kobble-service --version | --help\n";
constexpr const char* kVersion = KOBBLE_SERVICE_VERSION;
constexpr const char* kDefaultConfig = "/etc/kobble-service/config.json";

int fail(const std::string& message) {
    std::fprintf(stderr, "kobble-service: %s\n", message.c_str());
    return 1;
}

constexpr const char* kExampleBase = "https://friends.example.org/";

// Keys already made are read again, never replaced: their lines are printed once more, for a
// base URL that changed say.
std::expected<program::OperatorKeys, std::string> keysIn(const std::string& folder) {
    if (!program::OperatorKeys::heldIn(folder)) return program::OperatorKeys::make(folder);
    std::fprintf(stderr, "kobble-service: %s already holds keys; they were kept as they are.\n", folder.c_str());
    return program::OperatorKeys::load(folder);
}

int makeKeys(const std::vector<std::string_view>& args) {
    const bool configured = !args.empty() && args[0] == "--config";
    const std::size_t given = configured ? 2 : 1;
    if (args.size() < given || args.size() > given + 1) return fail(kUsage);
    const std::string base = args.size() > given ? std::string(args[given]) : kExampleBase;
    std::string folder(args[given - 1]);
    std::string served = base;
    if (configured) {
        auto config = program::ServiceConfig::read(folder);
        if (!config) return fail(config.error());
        folder = config->keys;
        served = config->baseUrl(base);
    }
    auto keys = keysIn(folder);
    if (!keys) return fail(keys.error());
    std::fputs(keys->configLines(served).c_str(), stdout);
    return 0;
}

std::int64_t wallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Every connection takes a descriptor: the soft limit rises to what the system allows.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    (void)setrlimit(RLIMIT_NOFILE, &limit);
}

// A run takes the signed requests dated from its first whole second on; an earlier run stopped
// before this one began, so whatever it took dated from then on it kept the nonce of.
void waitForTheNextSecond() {
    using namespace std::chrono;
    std::this_thread::sleep_until(ceil<seconds>(system_clock::now()));
}

// The service's lines are its own among the host's others, each level a word.
void writeAsTheService(kobble::core::LogLevel level, std::string_view category, std::string_view message) {
    static constexpr std::string_view kLevels[] = {"info", "warning", "error"};
    fmt::print(stderr, "kobble-service [{}] {}: {}\n", category, kLevels[static_cast<int>(level)], message);
}

// What runs, in one line at the start: never the store's address, which may hold its password.
std::string summaryOf(const program::ServiceConfig& config, const program::Service& running) {
    using kobble::service::store::schema::Dialect;
    const bool postgres = config.store.has_value();
    const auto step = store::schema::steps(postgres ? Dialect::postgres : Dialect::sqlite).size();
    const std::vector<std::string> routes = running.webRoutes();
    return fmt::format("kobble-service {} on {}:{}, TLS {}, store {} at schema step {}, web sources {}", kVersion,
                       config.address, running.port(), config.certificate ? "on" : "off",
                       postgres ? "PostgreSQL" : "SQLite in " + config.data, step,
                       routes.empty() ? std::string("off") : fmt::format("on ({})", fmt::join(routes, ", ")));
}

int serve(int argc, char** argv, const std::vector<std::string_view>& args) {
    if (args.size() != 2 || args[0] != "--config") return fail(kUsage);
    auto config = program::ServiceConfig::read(std::string(args[1]));
    if (!config) return fail(config.error());
    auto keys = program::OperatorKeys::load(config->keys);
    if (!keys) return fail(keys.error());

    QCoreApplication app(argc, argv);
    std::unique_ptr<program::Service> running;
    program::DatabaseWait waiting;
    // Made before the store's thread starts, which would take the signals otherwise.
    const program::StopSignals stops([&running, &waiting] {
        kobble::core::log(kobble::core::LogLevel::info, "service", "stopping");
        if (!running) return waiting.stop();
        running->stop([] { QCoreApplication::quit(); });
    });
    program::ServiceSetup setup;
    setup.data = config->data;
    setup.store = config->store;
    if (config->storeMegabytes) setup.storeMaxBytes = *config->storeMegabytes * 1024 * 1024;
    if (!setup.address.setAddress(QString::fromStdString(config->address))) {
        return fail("The config's address is not an IP address.");
    }
    setup.port = static_cast<quint16>(config->port);
    setup.reusePort = config->reusePort;
    if (config->certificate) {
        auto tls = program::tlsConfiguration(*config->certificate, *config->key);
        if (!tls) return fail(tls.error());
        setup.tls = std::move(*tls);
    }
    setup.keys = *keys;
    if (config->packs) setup.packs = *config->packs;
    if (config->status) {
        auto status = program::signedStatus(*config->status, keys->status.privateKey);
        if (!status) return fail(status.error());
        setup.status = std::move(*status);
    }
    setup.live.sockets = static_cast<std::size_t>(config->liveLinks);
    setup.connections.connections = static_cast<std::size_t>(config->connections);
    setup.timeouts.handshake = std::chrono::seconds(config->handshakeSeconds);
    setup.web = config->web;
    setup.webSources = config->webSources;
    std::vector<QHostAddress> proxies;
    for (const std::string& proxy : config->trustedProxies) {
        if (!proxies.emplace_back().setAddress(QString::fromStdString(proxy)))
            return fail(
                fmt::format("The config's trustedProxies holds {}, which is not an IP address.", proxy));
    }
    setup.connections.trustedProxies = kobble::service::http::TrustedProxies(std::move(proxies));
    raiseDescriptorLimit();
    if (setup.store && !waiting.wait(*setup.store)) {
        kobble::core::log(kobble::core::LogLevel::info, "service", "stopped");
        return 0;
    }
    waitForTheNextSecond();
    setup.now = wallClock;
    auto service = program::Service::start(std::move(setup));
    if (!service) return fail(service.error());
    running = std::move(*service);
    if (running->mostConnections() < static_cast<std::size_t>(config->connections)) {
        kobble::core::log(
            kobble::core::LogLevel::warning, "http",
            fmt::format("holds {} connections, not {}: the process may open no more descriptors",
                        running->mostConnections(), config->connections));
    }
    kobble::core::log(kobble::core::LogLevel::info, "service", summaryOf(*config, *running));
    // On standard output, for whoever started it to learn a port chosen by the system.
    std::printf("listening on port %u\n", static_cast<unsigned>(running->port()));
    std::fflush(stdout);
    const int code = app.exec();
    // The store copies its log into its file as it closes.
    running.reset();
    kobble::core::log(kobble::core::LogLevel::info, "service", "stopped");
    return code;
}

int backUp(const std::vector<std::string_view>& args) {
    const bool named = args.size() == 3 && args[0] == "--config";
    if (!named && args.size() != 1) return fail(kUsage);
    auto config = program::ServiceConfig::read(std::string(named ? args[1] : kDefaultConfig));
    if (!config) return fail(config.error());
    if (config->store) return fail("The store is a PostgreSQL database: back it up with pg_dump.");
    const std::string target(args.back());
    auto households = store::backUpStore(config->data, target);
    if (!households) return fail(households.error());
    std::printf("backed up %lld households to %s, checked\n", static_cast<long long>(*households),
                target.c_str());
    return 0;
}

int migrate(const std::vector<std::string_view>& args) {
    if (args.size() != 4 || args[0] != "--from" || args[2] != "--to") return fail(kUsage);
    auto moved = program::migrateStore(std::string(args[1]), std::string(args[3]));
    if (!moved) return fail(moved.error());
    std::printf("%s\n", moved->c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return fail(kUsage);
    const std::string_view command = args.front();
    args.erase(args.begin());
    if (command == "--version" && args.empty()) {
        std::printf("kobble-service %s\n", kVersion);
        return 0;
    }
    if ((command == "--help" || command == "help") && args.empty()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    kobble::core::setLogSink(writeAsTheService);
    if (command == "keys") return makeKeys(args);
    if (command == "serve") return serve(argc, argv, args);
    if (command == "backup") return backUp(args);
    if (command == "migrate") return migrate(args);
    return fail(kUsage);
}
