#include "service/web/status/StatusConfig.hpp"

#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "core/codec/Json.hpp"
#include "service/web/status/FeedReading.hpp"
#include "service/web/upstream/UpstreamAddress.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace kobble::service::web {
namespace {

struct FeedChoice {
    std::string url;
    std::optional<std::string> kind;
    std::optional<std::string> name;
    std::optional<std::string> page;
    template <class Self = FeedChoice>
    static constexpr auto fields() {
        return core::fields(core::field("url", &Self::url), core::field("kind", &Self::kind),
                            core::field("name", &Self::name), core::field("page", &Self::page));
    }
};
struct StatusChoices {
    std::optional<std::string> services;
    std::optional<std::map<std::string, FeedChoice>> feeds;
    template <class Self = StatusChoices>
    static constexpr auto fields() {
        return core::fields(core::field("services", &Self::services), core::field("feeds", &Self::feeds));
    }
};

} // namespace
} // namespace kobble::service::web

KOBBLE_CODEC_LOCAL(kobble::service::web::FeedChoice);
KOBBLE_CODEC_LOCAL(kobble::service::web::StatusChoices);

namespace kobble::service::web {
namespace {

// services.json is some kilobytes; a file far past that is not it.
constexpr std::uintmax_t kMaxServicesBytes = 1024 * 1024;

std::expected<content::ServiceCatalog, std::string> servicesIn(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::unexpected(
            fmt::format("Cannot read the services file {}: {}.", file.string(), error.message()));
    if (size > kMaxServicesBytes)
        return std::unexpected(fmt::format("The services file {} is too large.", file.string()));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto catalog = content::ServiceCatalog::decode(text.str());
    if (!catalog)
        return std::unexpected(fmt::format("The services file {} is not readable: {}", file.string(),
                                           catalog.error().describe()));
    return *std::move(catalog);
}

// The listed service's feed, or the operator's in its place.
std::expected<StatusFeed, std::string> chosen(StatusFeed feed, const FeedChoice& choice) {
    feed.url = choice.url;
    if (choice.kind) feed.kind = *choice.kind;
    if (choice.name) feed.name = *choice.name;
    if (choice.page) feed.page = *choice.page;
    if (feed.kind.empty())
        return std::unexpected(
            fmt::format("The status feed of {} needs a kind: services.json does not list it.", feed.id));
    return feed;
}

std::optional<std::string> problemOf(const StatusFeed& feed) {
    if (feedReader(feed.kind) == nullptr)
        return fmt::format("The status feed of {} is of a kind no reader takes: {}.", feed.id, feed.kind);
    if (!isUpstreamAddress(feed.url))
        return fmt::format("The status feed of {} is not a web address.", feed.id);
    if (feed.page && !isUpstreamAddress(*feed.page))
        return fmt::format("The status page of {} is not a web address.", feed.id);
    return std::nullopt;
}

} // namespace

std::expected<StatusConfig, std::string> StatusConfig::read(const core::Json& section,
                                                            const std::filesystem::path& folder) {
    if (section.is_null()) return StatusConfig{};
    const auto choices = core::decode<StatusChoices>(section);
    if (!choices)
        return std::unexpected(
            fmt::format("The config's web status is not readable: {}", choices.error().describe()));

    StatusConfig config;
    if (choices->services) {
        const std::filesystem::path given(*choices->services);
        const auto catalog = servicesIn(given.is_absolute() ? given : (folder / given).lexically_normal());
        if (!catalog) return std::unexpected(catalog.error());
        for (const content::ServiceDefinition& service : catalog->services)
            config.feeds.push_back(
                {service.id, service.name, service.kind, service.feed.text(), service.page.text()});
    }
    for (const auto& [id, choice] : choices->feeds.value_or(std::map<std::string, FeedChoice>{})) {
        const auto listed = std::ranges::find(config.feeds, id, &StatusFeed::id);
        auto feed = chosen(listed == config.feeds.end() ? StatusFeed{.id = id, .name = id} : *listed, choice);
        if (!feed) return std::unexpected(feed.error());
        if (listed == config.feeds.end())
            config.feeds.push_back(*std::move(feed));
        else
            *listed = *std::move(feed);
    }
    for (const StatusFeed& feed : config.feeds)
        if (auto problem = problemOf(feed)) return std::unexpected(*std::move(problem));
    return config;
}

} // namespace kobble::service::web
