#pragma once

#include "core/codec/Codec.hpp"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kobble::service::web {

// One service whose status the households may follow, and the feed the service reads it from.
struct StatusFeed {
    std::string id; // as the client's services.json has it
    std::string name;
    std::string kind; // which reader the feed takes (FeedReading.hpp)
    std::string url;
    std::optional<std::string> page;

    bool operator==(const StatusFeed&) const = default;
};

// The services `v1/status` reports on.
struct StatusConfig {
    std::vector<StatusFeed> feeds;

    bool operator==(const StatusConfig&) const = default;

    // Reads the "status" member of the service config's "web" section, null when it has none
    // (`folder` is the config's own, which a relative path is taken from):
    //     "status": {"services": "content/services.json",
    //                "feeds": {"driftbox": {"url": "https://status.example/api/v2/summary.json"}}}
    // Every service in the client's services.json is read from the feed it names, unless "feeds"
    // maps its id to another "url" (and "kind"); an id services.json lacks needs a "kind" and may
    // give a "name" and a "page". Without either, no service is reported on. A clear sentence for
    // a file that cannot be read, a kind no reader takes, or an address that is not one.
    [[nodiscard]] static std::expected<StatusConfig, std::string> read(const core::Json& section,
                                                                       const std::filesystem::path& folder);
};

} // namespace kobble::service::web
