#include "service/web/WebDesk.hpp"

#include "core/Log.hpp"

#include <QTimer>
#include <type_traits>

#include <utility>

namespace kobble::service::web {
namespace {

// How long a stale answer is served before the failed upstream is asked again.
constexpr std::int64_t kRetryAfterMs = 30'000;
// While another process asks the upstream, how often the shelf is looked at for its answer.
constexpr std::chrono::milliseconds kLookAgain{200};
// A call is held past its fetches' bound by this much, for the reading and keeping of its answer.
constexpr std::int64_t kCallSlackMs = 5'000;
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

WebDesk::WebDesk(SourceRegistry sources, std::unique_ptr<WebFetcher> fetcher, std::unique_ptr<AnswerShelf> shelf,
                 std::function<std::int64_t()> nowMs)
    : sources_(std::move(sources)), fetcher_(std::move(fetcher)), shelf_(std::move(shelf)), nowMs_(std::move(nowMs)) {}

WebDesk::~WebDesk() = default;

void WebDesk::answer(const WebQuery& query, Respond respond) {
    const WebSource* source = sources_.find(query.route);
    if (source == nullptr) return respond(faultAnswer(SourceFault::notAvailable));
    std::string key = cacheKey(query);
    // Another household's call for the query is under way: this one waits for its answer.
    if (const auto under = waiting_.find(key); under != waiting_.end()) return under->second.push_back(std::move(respond));
    if (const auto cached = freshAnswer(key)) return respond(fresh(*cached));
    auto requests = source->requests(query);
    if (!requests) return respond(faultAnswer(requests.error().fault));
    waiting_[key].push_back(std::move(respond));
    callOrWait(std::make_shared<Asking>(Asking{query, std::move(key), source, std::move(*requests), {}, 0}));
}

std::optional<CachedAnswer> WebDesk::freshAnswer(const std::string& key) {
    auto found = heard(shelf_->find(key));
    if (!found || !*found || (*found)->freshUntil <= nowMs_()) return std::nullopt;
    return **found;
}

void WebDesk::callOrWait(const std::shared_ptr<Asking>& asking) {
    const std::int64_t now = nowMs_();
    const auto claimed = heard(shelf_->claim(asking->key, now, now + fetcher_->limits().time.count() + kCallSlackMs));
    // Without a word from the shelf this process asks for itself.
    if (!claimed) return fetchAll(asking);
    if (*claimed) {
        // Another process may have kept its answer and given the call back between this one's look
        // at the shelf and its claim: then that answer is this one's.
        if (const auto cached = freshAnswer(asking->key)) {
            noted(shelf_->release(asking->key));
            return tell(asking->key, fresh(*cached));
        }
        return fetchAll(asking);
    }
    // Another process is asking the upstream; once it has kept its answer, that is this one's. Should
    // it give up or lapse, this one takes the call.
    QTimer::singleShot(kLookAgain, &timers_, [this, asking] {
        if (const auto cached = freshAnswer(asking->key)) return tell(asking->key, fresh(*cached));
        callOrWait(asking);
    });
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
    // Given back as the call ends, so that a process waiting on it finds the answer kept or asks itself.
    const auto giveBack = [this, &asking] { noted(shelf_->release(asking.key)); };
    if (read) {
        const CachedAnswer answer{read->body, now + read->freshness.count() * 1000, false};
        noted(shelf_->keep(asking.key, answer));
        giveBack();
        return tell(asking.key, fresh(answer));
    }
    core::log(core::LogLevel::warning, "web", "v1/" + asking.query.route + ": " + read.error().detail);
    auto last = heard(shelf_->find(asking.key));
    if (read.error().fault != SourceFault::upstreamBroke || !last || !*last) {
        giveBack();
        return tell(asking.key, faultAnswer(read.error().fault));
    }
    CachedAnswer stale = **last;
    stale.stale = true;
    stale.freshUntil = now + kRetryAfterMs;
    noted(shelf_->keep(asking.key, stale));
    giveBack();
    tell(asking.key, fresh(stale));
}

void WebDesk::noted(const std::expected<void, std::string>& said) {
    if (!said) {
        // Said once as it begins to fail, and once as it answers again.
        if (!std::exchange(shelfFailing_, true)) core::log(core::LogLevel::warning, "web", said.error());
    } else if (std::exchange(shelfFailing_, false)) {
        core::log(core::LogLevel::info, "web", "the shared web answers are reached again");
    }
}

void WebDesk::tell(const std::string& key, const http::HttpResponse& response) {
    const auto found = waiting_.find(key);
    if (found == waiting_.end()) return;
    const std::vector<Respond> waiting = std::move(found->second);
    waiting_.erase(found);
    for (const Respond& respond : waiting) respond(response);
}

} // namespace kobble::service::web
