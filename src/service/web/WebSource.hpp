#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The public sources behind the service's web routes (weather, rates, flights, parcels, service
// status, scores). A source turns a household's query into the upstream requests that answer it,
// and the upstream's answers into the form the household reads. It does no input or output of its
// own: the route fetches (bounded in time and bytes, on the event loop) and caches what it reads,
// so a source is a pure translation that a test drives with recorded upstream bodies.
namespace kobble::service::web {

// A household's query: the route's own path below "v1/" ("rates", "scores/fixtures") and its
// query parameters, already decoded. One query, one cache entry.
struct WebQuery {
    std::string route;
    std::map<std::string, std::string, std::less<>> params;

    [[nodiscard]] std::string_view param(std::string_view name) const {
        const auto found = params.find(name);
        return found == params.end() ? std::string_view{} : std::string_view{found->second};
    }
    bool operator==(const WebQuery&) const = default;
};

// One HTTPS request to the upstream. Only GET is asked for; the fetcher follows no redirect to
// another host.
struct UpstreamRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    bool operator==(const UpstreamRequest&) const = default;
};

// Why a source could not answer, as the route says it to the household.
enum class SourceFault {
    badQuery,      // 400: the household asked for something this source cannot mean
    notAvailable,  // the route's "not available" form: no key configured, or nothing known
    upstreamBroke, // 502 (or a stale answer): the upstream's answer could not be read
};

struct SourceProblem {
    SourceFault fault = SourceFault::upstreamBroke;
    // For the log, never shown to a household: what was wrong ("rates: no <Cube> in the answer").
    std::string detail;
};

// What a source read: the body the household gets, and how long it stays good.
struct SourceAnswer {
    std::string body;
    std::chrono::seconds freshness{0};
};

// What the whole service may ask of a source's upstream, across every process on one store: a
// burst at once, then one call every `everyMs`. Each household has a quarter of it, so that one
// cannot spend it for all.
struct UpstreamBudget {
    int burst = 60;
    std::int64_t everyMs = 1'000;
};

class WebSource {
public:
    virtual ~WebSource() = default;

    // The route below "v1/" this source answers ("weather", "scores/standings").
    [[nodiscard]] virtual std::string_view route() const = 0;
    // The upstream requests whose answers `read` needs, in order; a problem when the query is bad
    // or the source cannot serve it (no key).
    [[nodiscard]] virtual std::expected<std::vector<UpstreamRequest>, SourceProblem>
    requests(const WebQuery& query) const = 0;
    // The household's answer from the upstream bodies, one per request, in the same order. Of
    // several requests, one that could not be fetched gives an empty body; a single one that could
    // not is never read.
    [[nodiscard]] virtual std::expected<SourceAnswer, SourceProblem>
    read(const WebQuery& query, std::span<const std::string> bodies) const = 0;
    // What of the query, besides the upstream requests it makes, shapes its answer, in one text:
    // queries alike in both share one call and one answer, however they are spelt. All of its
    // parameters unless the source says less.
    [[nodiscard]] virtual std::string answerShape(const WebQuery& query) const;
    // The upstream's terms, as a budget of calls.
    [[nodiscard]] virtual UpstreamBudget budget() const { return {}; }
};

} // namespace kobble::service::web
