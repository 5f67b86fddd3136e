#include "protocol/Routes.hpp"
#include "protocol/signing/RequestSignature.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"
#include "service/web/WebDesk.hpp"

#include <vector>

namespace kobble::service::routes {
namespace {

// A web route and the query parameters its sources read; others are not part of its query, so
// they neither reach a source nor split the cache.
struct WebRoute {
    protocol::Route route;
    std::vector<std::string_view> params;
};

const std::vector<WebRoute>& webRoutes() {
    static const std::vector<WebRoute> routes{
        {protocol::route::weather, {"lat", "lon"}},
        {protocol::route::rates, {"base", "symbols"}},
        {protocol::route::flights, {"number", "date"}},
        {protocol::route::parcels, {"number", "carrier"}},
        {protocol::route::serviceStatus, {}},
        {protocol::route::scores, {"leagues"}},
        {protocol::route::scoreLeagues, {}},
        {protocol::route::featuredScores, {"league"}},
        {protocol::route::scoreFixtures, {"league"}},
        {protocol::route::scoreTeams, {"league"}},
        {protocol::route::scoreStandings, {"league"}},
    };
    return routes;
}

// Longer than any a source reads (a list of currencies or leagues, a place, a number).
constexpr std::size_t kMostQueryValueBytes = 256;

// The household's query as the sources take it: the route below "v1/" and the parameters it reads,
// decoded. None when a value cannot be decoded or is longer than any a source reads.
std::optional<web::WebQuery> queryOf(const WebRoute& web, const http::HttpRequest& request) {
    web::WebQuery query{std::string(web.route.pattern.substr(std::string_view("/v1/").size())), {}};
    for (const std::string_view name : web.params) {
        const auto raw = request.queryValue(name);
        if (!raw) continue;
        auto value = protocol::decodedPath(*raw);
        if (!value || value->size() > kMostQueryValueBytes) return std::nullopt;
        query.params.emplace(std::string(name), std::move(*value));
    }
    return query;
}

} // namespace

void addWebRoutes(Router& router) {
    for (const WebRoute& web : webRoutes()) {
        router.add({web.route, nullptr, [&web](const Call& call, Respond respond) {
                        if (call.context.web == nullptr)
                            return respond(web::faultAnswer(web::SourceFault::notAvailable));
                        if (auto many = call.context.rates.take(kWebQueries, call.household->id, call.request.peer,
                                                                call.context.now()))
                            return respond(std::move(*many));
                        const auto query = queryOf(web, call.request);
                        if (!query) return respond(refused(400, "The query is not readable."));
                        call.context.web->answer(*query, std::move(respond), call.household->id);
                    },
                    true});
    }
}

} // namespace kobble::service::routes
