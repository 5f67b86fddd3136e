#pragma once

#include "service/http/HttpResponse.hpp"
#include "service/web/SourceRegistry.hpp"
#include "service/web/WebCache.hpp"
#include "service/web/WebFetcher.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kobble::service::web {

// Answers the web routes' queries: from the cache while an answer is fresh, otherwise from one
// upstream call shared by every household asking the same query meanwhile. While the upstream
// cannot answer, the last answer read is served as stale ("X-Data-Stale: true"), and the upstream
// is asked again only after a pause.
class WebDesk {
public:
    using Respond = std::function<void(http::HttpResponse)>;

    WebDesk(SourceRegistry sources, std::unique_ptr<WebFetcher> fetcher, CacheBounds bounds,
            std::function<std::int64_t()> nowMs);
    ~WebDesk();

    // `respond` is called once, at once for a cached or refused query, later for a fetched one.
    void answer(const WebQuery& query, Respond respond);

private:
    struct Asking;
    void fetchAll(const std::shared_ptr<Asking>& asking);
    void finish(const Asking& asking, const std::expected<SourceAnswer, SourceProblem>& read);
    void tell(const std::string& key, const http::HttpResponse& response);

    SourceRegistry sources_;
    std::unique_ptr<WebFetcher> fetcher_;
    WebCache cache_;
    std::function<std::int64_t()> nowMs_;
    // Those waiting on each query's upstream call under way.
    std::unordered_map<std::string, std::vector<Respond>> waiting_;
};

// The problem each source fault is for a household.
[[nodiscard]] http::HttpResponse faultAnswer(SourceFault fault);

} // namespace kobble::service::web
