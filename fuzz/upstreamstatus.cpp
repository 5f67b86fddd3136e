// Services' status feeds: their kinds on the first line ("statuspage slack google aws"), then a
// body for each, 0x1e between them. Each body is read by its kind's reader, and all of them as the
// status route reads them.

#include "UpstreamReading.hpp"
#include "service/web/status/FeedReading.hpp"
#include "service/web/status/StatusSource.hpp"
#include "signals/web/ServiceStatusFeed.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::service::web;
    const auto [head, rest] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    StatusConfig config;
    for (std::string_view kinds = head; !kinds.empty() && config.feeds.size() < 8;) {
        const auto space = kinds.find(' ');
        const std::string kind(kinds.substr(0, space));
        kinds = space == std::string_view::npos ? std::string_view{} : kinds.substr(space + 1);
        if (feedReader(kind) == nullptr) continue;
        const std::string id = "s" + std::to_string(config.feeds.size());
        config.feeds.push_back({.id = id, .name = id, .kind = kind, .url = "https://127.0.0.1/" + id, .page = {}});
    }
    if (config.feeds.empty()) return 0;
    const auto bodies = kobble::fuzz::bodiesFor(rest, config.feeds.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) (void)feedReader(config.feeds[i].kind)(bodies[i]);
    const std::size_t feeds = config.feeds.size();
    const auto source = statusSource(std::move(config), [] { return kobble::core::Date::fromSeconds(1798902000); });
    const auto answer = source->read({"status", {}}, bodies);
    if (!answer) return 0;
    const auto read = kobble::core::decodeText<kobble::signals::ServiceStatusFeed>(answer->body);
    kobble::fuzz::require(read.has_value(), "a status answer reads as the households read it");
    kobble::fuzz::require(read->services.size() == feeds, "a status answer reports every service");
    return 0;
}
