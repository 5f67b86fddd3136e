#include "service/web/WebDesk.hpp"

#include "core/Log.hpp"

#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <type_traits>

#include <utility>

namespace kobble::service::web {
namespace {

// How long a stale answer is served, or a failure answered, before the failed upstream is asked
// again, unless it asked to be left alone longer.
constexpr std::int64_t kRetryAfterMs = 30'000;
// The failures kept at most; past it an expired one goes, or none is kept.
constexpr std::size_t kMostFailuresKept = 4096;
// While another process asks the upstream, how often the shelf is looked at for its answer.
constexpr std::chrono::milliseconds kLookAgain{200};
// A call is held past its fetches' bound by this much, for the reading and keeping of its answer.
constexpr std::int64_t kCallSlackMs = 5'000;
constexpr std::string_view kStaleHeader = "X-Data-Stale";

std::string hostOf(const UpstreamRequest& request) {
    const QUrl url(QString::fromStdString(request.url));
    return url.host().toStdString() + ":" + std::to_string(url.port(443));
}

std::string secondsUntil(std::int64_t until, std::int64_t now) {
    return std::to_string(std::max<std::int64_t>(1, (until - now + 999) / 1000));
}

} // namespace

// One upstream call under way: the query, its source, its requests, the bodies read so far (empty
// for one not read yet or that could not be), how many are still to come, and the longest an
// upstream asked to be left alone.
struct WebDesk::Asking {
    WebQuery query;
    std::string key;
    const WebSource* source = nullptr;
    std::vector<UpstreamRequest> requests;
    std::vector<std::string> bodies;
    std::size_t left = 0;
    std::int64_t retryAfterMs = 0;
    std::string household;
    // False for a call the budget held back: another household may still be answered.
    bool keepsFailure = true;
};

std::int64_t WebDesk::budgetWait(const Asking& asking) {
    if (budgets_ == nullptr) return 0;
    auto wait = budgets_->spend(asking.query.route, asking.household, asking.source->budget(), nowMs_());
    // A store that cannot count holds no call back: the upstreams' own limits still hold.
    if (!wait) {
        core::log(core::LogLevel::warning, "web", wait.error());
        return 0;
    }
    return *wait;
}

http::HttpResponse WebDesk::served(const CachedAnswer& answer) const {
    http::HttpResponse response = http::HttpResponse::json(answer.body);
    // The households' readers take only "true" as stale; its age lets a card say how old it is.
    if (answer.stale) {
        response.headers.emplace_back(kStaleHeader, "true");
        if (answer.fetchedAt > 0)
            response.headers.emplace_back("Age", std::to_string(std::max<std::int64_t>(0, nowMs_() - answer.fetchedAt) / 1000));
    }
    return response;
}

std::optional<http::HttpResponse> WebDesk::failedBefore(const std::string& key) {
    const auto found = failed_.find(key);
    if (found == failed_.end()) return std::nullopt;
    const std::int64_t now = nowMs_();
    if (found->second.until <= now) {
        failed_.erase(found);
        return std::nullopt;
    }
    http::HttpResponse response = found->second.response;
    response.headers.emplace_back("Retry-After", secondsUntil(found->second.until, now));
    return response;
}

void WebDesk::keepFailure(const std::string& key, const http::HttpResponse& response, std::int64_t until) {
    if (failed_.size() >= kMostFailuresKept) {
        const std::int64_t now = nowMs_();
        std::erase_if(failed_, [now](const auto& entry) { return entry.second.until <= now; });
        if (failed_.size() >= kMostFailuresKept) return;
    }
    failed_.insert_or_assign(key, Failed{response, until});
}

std::int64_t WebDesk::pausedFor(const std::vector<UpstreamRequest>& requests) const {
    const std::int64_t now = nowMs_();
    std::int64_t longest = 0;
    for (const UpstreamRequest& request : requests) {
        const auto paused = pausedUntil_.find(hostOf(request));
        if (paused != pausedUntil_.end()) longest = std::max(longest, paused->second - now);
    }
    return longest;
}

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
                 std::function<std::int64_t()> nowMs, UpstreamBudgets* budgets)
    : sources_(std::move(sources)), budgets_(budgets), fetcher_(std::move(fetcher)), shelf_(std::move(shelf)),
      nowMs_(std::move(nowMs)) {}

WebDesk::~WebDesk() = default;

void WebDesk::answer(const WebQuery& query, Respond respond, std::string_view household) {
    const WebSource* source = sources_.find(query.route);
    if (source == nullptr) return respond(faultAnswer(SourceFault::notAvailable));
    auto requests = source->requests(query);
    if (!requests) return respond(faultAnswer(requests.error().fault));
    std::string key = cacheKey(query, *requests, source->answerShape(query));
    // Another household's call for the query is under way: this one waits for its answer.
    if (const auto under = waiting_.find(key); under != waiting_.end()) return under->second.push_back(std::move(respond));
    if (const auto cached = freshAnswer(key)) return respond(served(*cached));
    if (auto failed = failedBefore(key)) return respond(std::move(*failed));
    waiting_[key].push_back(std::move(respond));
    auto asking = std::make_shared<Asking>(
        Asking{query, std::move(key), source, std::move(*requests), {}, 0, 0, std::string(household), true});
    // An upstream that asked to be left alone is not asked before its time, for any query.
    if (const std::int64_t paused = pausedFor(asking->requests); paused > 0) {
        asking->retryAfterMs = paused;
        return finish(*asking, std::unexpected(SourceProblem{SourceFault::upstreamBroke,
                                                             "the upstream asked to be left alone a while"}));
    }
    callOrWait(asking);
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
            return tell(asking->key, served(*cached));
        }
        return fetchAll(asking);
    }
    // Another process is asking the upstream; once it has kept its answer, that is this one's. Should
    // it give up or lapse, this one takes the call.
    QTimer::singleShot(kLookAgain, &timers_, [this, asking] {
        if (const auto cached = freshAnswer(asking->key)) return tell(asking->key, served(*cached));
        callOrWait(asking);
    });
}

// Every request goes out at once, each bounded on its own: a slow upstream costs its own time,
// not the sum of all. A call the budget does not allow now is answered as a failure, from the last
// answer while there is one.
void WebDesk::fetchAll(const std::shared_ptr<Asking>& asking) {
    if (asking->requests.empty()) return finish(*asking, asking->source->read(asking->query, {}));
    if (const std::int64_t wait = budgetWait(*asking); wait > 0) {
        asking->retryAfterMs = wait;
        asking->keepsFailure = false;
        return finish(*asking, std::unexpected(SourceProblem{SourceFault::upstreamBroke,
                                                             "the source's budget of calls is spent for now"}));
    }
    asking->bodies.resize(asking->requests.size());
    asking->left = asking->requests.size();
    for (std::size_t i = 0; i < asking->requests.size(); ++i) {
        fetcher_->get(asking->requests[i], [this, asking, i](std::expected<std::string, FetchFailure> body) {
            if (!body && body.error().retryAfter.count() > 0) {
                const std::int64_t waitMs = body.error().retryAfter.count() * 1000;
                asking->retryAfterMs = std::max(asking->retryAfterMs, waitMs);
                pausedUntil_.insert_or_assign(hostOf(asking->requests[i]), nowMs_() + waitMs);
            }
            // Of several, one that could not be read is left to the source to judge.
            if (!body && asking->requests.size() == 1)
                return finish(*asking, std::unexpected(SourceProblem{SourceFault::upstreamBroke, body.error().why}));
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
        const CachedAnswer answer{read->body, now + read->freshness.count() * 1000, false, now};
        noted(shelf_->keep(asking.key, answer));
        giveBack();
        return tell(asking.key, served(answer));
    }
    core::log(core::LogLevel::warning, "web", "v1/" + asking.query.route + ": " + read.error().detail);
    const std::int64_t askAgainAt = now + std::max(kRetryAfterMs, asking.retryAfterMs);
    auto last = heard(shelf_->find(asking.key));
    if (read.error().fault != SourceFault::upstreamBroke || !last || !*last) {
        giveBack();
        http::HttpResponse failed = faultAnswer(read.error().fault);
        // Asked again before then, the query is answered the same without a call.
        if (asking.keepsFailure) keepFailure(asking.key, failed, askAgainAt);
        failed.headers.emplace_back("Retry-After", secondsUntil(asking.keepsFailure ? askAgainAt : now + asking.retryAfterMs, now));
        return tell(asking.key, failed);
    }
    CachedAnswer stale = **last;
    stale.stale = true;
    stale.freshUntil = asking.keepsFailure ? askAgainAt : now + asking.retryAfterMs;
    noted(shelf_->keep(asking.key, stale));
    giveBack();
    tell(asking.key, served(stale));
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
