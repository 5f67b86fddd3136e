#pragma once

#include "service/http/HttpResponse.hpp"
#include "service/web/SourceRegistry.hpp"
#include "service/web/UpstreamBudgets.hpp"
#include "service/web/AnswerShelf.hpp"
#include "service/web/WebFetcher.hpp"

#include <cstdint>
#include <QObject>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kobble::service::web {

// Answers the web routes' queries: from the shelf while an answer is fresh, otherwise from one
// upstream call shared by every household asking the same query meanwhile, on any process that
// shares the shelf. While the upstream
// cannot answer, the last answer read is served as stale ("X-Data-Stale: true"), and the upstream
// is asked again only after a pause.
class WebDesk {
public:
    using Respond = std::function<void(http::HttpResponse)>;

    // With `budgets`, each upstream call is one the sources' budgets allow (see UpstreamBudgets);
    // without, any call is made.
    WebDesk(SourceRegistry sources, std::unique_ptr<WebFetcher> fetcher, std::unique_ptr<AnswerShelf> shelf,
            std::function<std::int64_t()> nowMs, UpstreamBudgets* budgets = nullptr);
    ~WebDesk();

    // `respond` is called once, at once for a cached or refused query, later for a fetched one. A
    // call for it counts against `household`'s share of the source's budget.
    void answer(const WebQuery& query, Respond respond, std::string_view household = {});
    // The routes a source answers.
    [[nodiscard]] std::vector<std::string> routes() const { return sources_.routes(); }

private:
    struct Asking;
    [[nodiscard]] std::optional<CachedAnswer> freshAnswer(const std::string& key);
    // Makes the query's upstream call, or waits for the process that makes it.
    void callOrWait(const std::shared_ptr<Asking>& asking);
    void fetchAll(const std::shared_ptr<Asking>& asking);
    void finish(const Asking& asking, const std::expected<SourceAnswer, SourceProblem>& read);
    [[nodiscard]] http::HttpResponse served(const CachedAnswer& answer) const;
    // The failure kept for the query, while it is.
    [[nodiscard]] std::optional<http::HttpResponse> failedBefore(const std::string& key);
    void keepFailure(const std::string& key, const http::HttpResponse& response, std::int64_t until);
    // How long the requests' upstreams asked to be left alone still, in milliseconds.
    [[nodiscard]] std::int64_t pausedFor(const std::vector<UpstreamRequest>& requests) const;
    void tell(const std::string& key, const http::HttpResponse& response);
    // What the shelf said: its problems go to the log as they begin and end, and the routes answer
    // on as if it kept nothing.
    template <class T>
    std::optional<T> heard(std::expected<T, std::string> said) {
        noted(said ? std::expected<void, std::string>{} : std::unexpected(said.error()));
        if (!said) return std::nullopt;
        return std::move(*said);
    }
    void noted(const std::expected<void, std::string>& said);

    // 0 when the asking may call its upstream now, counted; else how long until it may.
    [[nodiscard]] std::int64_t budgetWait(const Asking& asking);

    SourceRegistry sources_;
    UpstreamBudgets* budgets_ = nullptr;
    std::unique_ptr<WebFetcher> fetcher_;
    std::unique_ptr<AnswerShelf> shelf_;
    std::function<std::int64_t()> nowMs_;
    bool shelfFailing_ = false;
    // The looks again at the shelf go with the desk.
    QObject timers_;
    // Those waiting on each query's upstream call under way.
    std::unordered_map<std::string, std::vector<Respond>> waiting_;
    // What a query's last call came to when it failed with nothing kept to serve, until it may be
    // asked again: asked again meanwhile, it costs no call.
    struct Failed {
        http::HttpResponse response;
        std::int64_t until = 0;
    };
    std::unordered_map<std::string, Failed> failed_;
    // The upstreams, by host, that asked to be left alone (Retry-After), until when.
    std::unordered_map<std::string, std::int64_t> pausedUntil_;
};

// The problem each source fault is for a household.
[[nodiscard]] http::HttpResponse faultAnswer(SourceFault fault);

} // namespace kobble::service::web
