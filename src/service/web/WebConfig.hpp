#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::service::web {

// The config's "web" section: how the service asks the public sources behind its web routes, and
// how much of their answers it keeps. Each family of sources reads its own member of the section
// besides these (SourceRegistry.hpp).
struct WebConfig {
    // Sent with every upstream request: the service and how its operator is reached, as some
    // sources ask ("kobble-service/1.0 ops@example.org").
    std::string userAgent;
    // A PEM file of authorities trusted besides the system's, for upstreams on a private network.
    std::optional<std::string> authorities;
    // The answers kept at most, by count and by size.
    std::int64_t cacheEntries = 10'000;
    std::int64_t cacheMegabytes = 64;
    // What one upstream answer may take, from the connection to its last byte, and weigh.
    std::int64_t fetchSeconds = 10;
    std::int64_t fetchKilobytes = 4096;

    static std::int64_t defaultCacheEntries() { return 10'000; }
    static std::int64_t defaultCacheMegabytes() { return 64; }
    static std::int64_t defaultFetchSeconds() { return 10; }
    static std::int64_t defaultFetchKilobytes() { return 4096; }

    bool operator==(const WebConfig&) const = default;

    template <class Self = WebConfig>
    static constexpr auto fields() {
        return core::fields(core::field("userAgent", &Self::userAgent),
                            core::field("authorities", &Self::authorities),
                            core::field("cacheEntries", &Self::cacheEntries, &Self::defaultCacheEntries),
                            core::field("cacheMegabytes", &Self::cacheMegabytes, &Self::defaultCacheMegabytes),
                            core::field("fetchSeconds", &Self::fetchSeconds, &Self::defaultFetchSeconds),
                            core::field("fetchKilobytes", &Self::fetchKilobytes, &Self::defaultFetchKilobytes));
    }
};

} // namespace kobble::service::web

KOBBLE_CODEC(kobble::service::web::WebConfig);
