#include "service/web/WebDesk.hpp"

#include "core/Log.hpp"

#include <utility>

namespace kobble::service::web {
namespace {

// How long a stale answer is served before the failed upstream is asked again.
constexpr std::int64_t kRetryAfterMs = 30'000;
constexpr std::string_view kStaleHeader = "X-Data-Stale";

http::HttpResponse fresh(const CachedAnswer& answer) {
    http::HttpResponse response = http::HttpResponse::json(answer.body);
    // The households' readers take only "true" as stale.
    if (answer.stale) response.headers.emplace_back(kStaleHeader, "true");
    return response;
}

} // namespace

// One upstream call under way: the query, its source, its requests, the bodies read so far (empty
// for one not read yet or that could not be) and how many are still to come.
struct WebDesk::Asking {
    WebQuery query;
    std::string key;
    const WebSource* source = nullptr;
    std::vector<UpstreamRequest> requests;
    std::vector<std::string> bodies;
    std::size_t left = 0;
};

http::HttpResponse faultAnswer(SourceFault fault) {
    switch (fault) {
    case SourceFault::badQuery:
        return http::HttpResponse::problem({400, "This source cannot answer that query.", {}});
    case SourceFault::notAvailable:
        return http::HttpResponse::problem({503, "This service offers no source for that.", "notAvailable"});
    case SourceFault::upstreamBroke:
        break;
    }
    return http::HttpResponse::problem({502, "The source behind this answer cannot be read right now.", {}});
}

WebDesk::WebDesk(SourceRegistry sources, std::unique_ptr<WebFetcher> fetcher, CacheBounds bounds,
                 std::function<std::int64_t()> nowMs)
    : sources_(std::move(sources)), fetcher_(std::move(fetcher)), cache_(bounds), nowMs_(std::move(nowMs)) {}

WebDesk::~WebDesk() = default;

void WebDesk::answer(const WebQuery& query, Respond respond) {
    const WebSource* source = sources_.find(query.route);
    if (source == nullptr) return respond(faultAnswer(SourceFault::notAvailable));
    std::string key = cacheKey(query);
    if (const auto cached = cache_.find(key); cached && cached->freshUntil > nowMs_()) return respond(fresh(*cached));
    auto requests = source->requests(query);
    if (!requests) return respond(faultAnswer(requests.error().fault));
    auto& waiting = waiting_[key];
    waiting.push_back(std::move(respond));
    // Another household's call for the query is under way: this one waits for its answer.
    if (waiting.size() > 1) return;
    auto asking = std::make_shared<Asking>(Asking{query, std::move(key), source, std::move(*requests), {}, 0});
    fetchAll(asking);
}

// Every request goes out at once, each bounded on its own: a slow upstream costs its own time,
// not the sum of all.
void WebDesk::fetchAll(const std::shared_ptr<Asking>& asking) {
    if (asking->requests.empty()) return finish(*asking, asking->source->read(asking->query, {}));
    asking->bodies.resize(asking->requests.size());
    asking->left = asking->requests.size();
    for (std::size_t i = 0; i < asking->requests.size(); ++i) {
        fetcher_->get(asking->requests[i], [this, asking, i](std::expected<std::string, std::string> body) {
            // Of several, one that could not be read is left to the source to judge.
            if (!body && asking->requests.size() == 1)
                return finish(*asking, std::unexpected(SourceProblem{SourceFault::upstreamBroke, body.error()}));
            if (body) asking->bodies[i] = std::move(*body);
            if (--asking->left == 0) finish(*asking, asking->source->read(asking->query, asking->bodies));
        });
    }
}

void WebDesk::finish(const Asking& asking, const std::expected<SourceAnswer, SourceProblem>& read) {
    const std::int64_t now = nowMs_();
    if (read) {
        CachedAnswer answer{read->body, now + read->freshness.count() * 1000, false};
        cache_.keep(asking.key, answer);
        return tell(asking.key, fresh(answer));
    }
    core::log(core::LogLevel::warning, "web", "v1/" + asking.query.route + ": " + read.error().detail);
    auto last = cache_.find(asking.key);
    if (read.error().fault != SourceFault::upstreamBroke || !last) return tell(asking.key, faultAnswer(read.error().fault));
    last->stale = true;
    last->freshUntil = now + kRetryAfterMs;
    cache_.keep(asking.key, *last);
    tell(asking.key, fresh(*last));
}

void WebDesk::tell(const std::string& key, const http::HttpResponse& response) {
    const auto found = waiting_.find(key);
    if (found == waiting_.end()) return;
    const std::vector<Respond> waiting = std::move(found->second);
    waiting_.erase(found);
    for (const Respond& respond : waiting) respond(response);
}

} // namespace kobble::service::web
