#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "service/web/WebConfig.hpp"
#include "service/web/SourceRegistry.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::service::program {

// The operator's `serve --config FILE`: where to listen, the TLS certificate and key (PEM), the
// data folder, the folder `keys` made, the store, and the limits.
struct ServiceConfig {
    std::string address = "127.0.0.1";
    std::int64_t port = 8443;
    // Lets several processes of the service listen on the one port (SO_REUSEPORT), the system
    // spreading the connections among them; they share a PostgreSQL store.
    bool reusePort = false;
    std::optional<std::string> certificate;
    std::optional<std::string> key;
    std::string data;
    std::string keys;
    // The content packs offered ("index.json" and one "ID.json" envelope a pack), and the status
    // documents signed at start (see StatusDocument.hpp).
    std::optional<std::string> packs;
    std::optional<std::string> status;
    // Open live links the service holds at once.
    std::int64_t liveLinks = 2000;
    // Connections held at once, live links among them; past it a new one is answered 503. The
    // process needs a descriptor for each (the systemd unit's LimitNOFILE).
    std::int64_t connections = 14'000;
    // Seconds a TLS handshake may take; a connection that has not finished it by then is dropped.
    std::int64_t handshakeSeconds = 5;
    // The addresses of the reverse proxies in front of the service: a request through one of them
    // is counted by the client its X-Forwarded-For names, and its connections by address not at all.
    std::vector<std::string> trustedProxies;
    // The most the store may grow to; past it, writes answer 503.
    std::optional<std::int64_t> storeMegabytes;
    // A `postgresql://` (or `postgres://`) URI: the store is that database, which several
    // processes of the service may share. Without it the store is a SQLite file in `data`.
    std::optional<std::string> store;
    // How the helpers' web routes reach their public sources; without it they answer that no
    // source is offered.
    std::optional<web::WebConfig> web;
    // Each family of sources reads its own member of "web" from these.
    web::WebSection webSources;

    static std::string defaultAddress() { return "127.0.0.1"; }
    static std::int64_t defaultPort() { return 8443; }
    static bool defaultReusePort() { return false; }
    static std::int64_t defaultLiveLinks() { return 2000; }
    static std::int64_t defaultConnections() { return 14'000; }
    static std::int64_t defaultHandshakeSeconds() { return 5; }
    static std::vector<std::string> defaultTrustedProxies() { return {}; }

    template <class Self = ServiceConfig>
    static constexpr auto fields() {
        return core::fields(
            core::field("address", &Self::address, &Self::defaultAddress),
            core::field("port", &Self::port, &Self::defaultPort),
            core::field("reusePort", &Self::reusePort, &Self::defaultReusePort),
            core::field("certificate", &Self::certificate), core::field("key", &Self::key),
            core::field("data", &Self::data), core::field("keys", &Self::keys),
            core::field("packs", &Self::packs), core::field("status", &Self::status),
            core::field("liveLinks", &Self::liveLinks, &Self::defaultLiveLinks),
            core::field("connections", &Self::connections, &Self::defaultConnections),
            core::field("handshakeSeconds", &Self::handshakeSeconds, &Self::defaultHandshakeSeconds),
            core::field("trustedProxies", &Self::trustedProxies, &Self::defaultTrustedProxies),
            core::field("storeMegabytes", &Self::storeMegabytes), core::field("store", &Self::store),
            core::field("web", &Self::web));
    }

    // The base URL households call, `given` with the port this config serves unless it names a
    // port itself or the port is its scheme's own (443 for https, 80 for http). A port the system
    // picks (0) is known only once the service runs, and is left out.
    [[nodiscard]] std::string baseUrl(std::string_view given) const;

    // Reads the file; a relative folder in it is taken from the file's own folder. A clear
    // sentence for a file that is missing, not JSON, or holds values that cannot be right.
    [[nodiscard]] static std::expected<ServiceConfig, std::string> read(const std::filesystem::path& file);
};

} // namespace kobble::service::program

KOBBLE_CODEC(kobble::service::program::ServiceConfig);
