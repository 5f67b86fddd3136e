#include "service/web/status/StatusSource.hpp"

#include "service/web/status/FeedReading.hpp"
#include "signals/web/ServiceStatusFeed.hpp"

#include <fmt/format.h>
#include <utility>

namespace kobble::service::web {
namespace {

// The client looks every three minutes and calls a feed older than fifteen stale.
constexpr std::chrono::seconds kStatusFreshness{120};

signals::ServiceReport reportOf(const StatusFeed& feed, FeedReading reading) {
    return {.id = feed.id,
            .name = feed.name,
            .page = feed.page,
            .state = reading.state,
            .since = reading.since,
            .incident = std::move(reading.incident),
            .summary = std::move(reading.summary),
            .affected = std::move(reading.affected)};
}

// `v1/status`: the state of every service the config lists, each read from its own feed, in the
// client's status feed form. A feed that did not answer, or answered what its kind's reader
// cannot read, reports its service's state as unknown; only when no feed could be read is the
// whole answer broken.
class StatusSource final : public WebSource {
public:
    using Clock = std::function<core::Date()>;

    StatusSource(StatusConfig config, Clock now);

    [[nodiscard]] std::string_view route() const override;
    [[nodiscard]] std::expected<std::vector<UpstreamRequest>, SourceProblem>
    requests(const WebQuery& query) const override;
    [[nodiscard]] std::expected<SourceAnswer, SourceProblem>
    read(const WebQuery& query, std::span<const std::string> bodies) const override;

private:
    StatusConfig config_;
    Clock now_;
};

} // namespace

StatusSource::StatusSource(StatusConfig config, Clock now)
    : config_(std::move(config)), now_(std::move(now)) {}

std::string_view StatusSource::route() const {
    return "status";
}

std::expected<std::vector<UpstreamRequest>, SourceProblem> StatusSource::requests(const WebQuery&) const {
    if (config_.feeds.empty())
        return std::unexpected(SourceProblem{SourceFault::notAvailable, "status: no services configured"});
    std::vector<UpstreamRequest> requests;
    for (const StatusFeed& feed : config_.feeds)
        requests.push_back({feed.url, {{"Accept", "application/json"}}});
    return requests;
}

std::expected<SourceAnswer, SourceProblem> StatusSource::read(const WebQuery&,
                                                              std::span<const std::string> bodies) const {
    if (bodies.size() != config_.feeds.size())
        return std::unexpected(
            SourceProblem{SourceFault::upstreamBroke, "status: an answer per feed was expected"});
    signals::ServiceStatusFeed answer{.updated = now_()};
    std::string problems;
    std::size_t unread = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const StatusFeed& feed = config_.feeds[i];
        const FeedReader reader = feedReader(feed.kind);
        auto reading =
            reader != nullptr ? reader(bodies[i]) : std::unexpected("no reader of its kind " + feed.kind);
        if (!reading) {
            problems += fmt::format("{}{}: {}", problems.empty() ? "" : "; ", feed.id, reading.error());
            ++unread;
        }
        answer.services.push_back(reportOf(feed, reading ? *std::move(reading) : FeedReading{}));
    }
    if (unread == bodies.size())
        return std::unexpected(
            SourceProblem{SourceFault::upstreamBroke, "status: no feed could be read: " + problems});
    auto body = core::encodeText(answer);
    if (!body)
        return std::unexpected(
            SourceProblem{SourceFault::upstreamBroke, "status: " + body.error().describe()});
    return SourceAnswer{*std::move(body), kStatusFreshness};
}

std::unique_ptr<WebSource> statusSource(StatusConfig config, std::function<core::Date()> now) {
    return std::make_unique<StatusSource>(std::move(config), std::move(now));
}

FamilySources statusSources(const FamilySettings& settings) {
    auto config = StatusConfig::read(settings.section, settings.folder);
    if (!config) return std::unexpected(std::move(config.error()));
    return oneSource(statusSource(*std::move(config)));
}

} // namespace kobble::service::web
