#pragma once

#include "content/catalogs/WebURL.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// An outside service whose public status the user can follow.
struct ServiceDefinition {
    std::string id; // what the status helper's "services" option stores
    std::string name;
    std::string kind; // one of ServiceCatalog::kinds for a sound file; any text reads
    WebURL feed;      // where the status feed is read
    WebURL page;      // the status page a person opens

    bool operator==(const ServiceDefinition&) const = default;

    template <class Self = ServiceDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("kind", &Self::kind), core::field("feed", &Self::feed),
                            core::field("page", &Self::page));
    }
};

// "services.json": the services the status helper can follow, in file order.
struct ServiceCatalog {
    // The status feed kinds the app can read.
    static constexpr std::array<std::string_view, 4> kinds{"statuspage", "slack", "google", "aws"};

    std::int64_t version = 0;
    std::vector<ServiceDefinition> services;

    KOBBLE_OUTLINED(ServiceCatalog);
    bool operator==(const ServiceCatalog&) const;

    template <class Self = ServiceCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("services", &Self::services));
    }

    // Reads the whole file strictly: a missing or mistyped key, or a feed or page that is not a
    // URL, fails it all.
    [[nodiscard]] static std::expected<ServiceCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first service in file order with exactly this id; null when there is none.
    const ServiceDefinition* service(std::string_view id) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::ServiceDefinition);
KOBBLE_CODEC(kobble::content::ServiceCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::ServiceCatalog);
