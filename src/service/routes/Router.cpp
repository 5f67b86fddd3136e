/*
 * Matches a request to a route, checks its signature where the route asks for one, and runs the
 * route's handler or packs it up to run later. The constructor fills `routes_` through the add
 * functions, and `match` then goes through them in that order, so the first route that fits path
 * and method wins. A match points into `routes_`, so no route may be added while one is in use.
 */
#include "service/routes/Router.hpp"

#include "protocol/signing/RequestSignature.hpp"
#include "service/auth/RequestSignature.hpp"

#include <algorithm>

namespace kobble::service::routes {
namespace {

std::vector<std::string_view> segmentsOf(std::string_view path) {
    std::vector<std::string_view> segments;
    // Starts behind the leading slash. "/v1/health" gives "v1" and "health"; a slash at the end
    // adds an empty segment, so "/a/" has two and does not fit "/a".
    std::size_t at = 1;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        segments.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return segments;
}

// The pattern's parameters, decoded, when the raw path fits it.
std::optional<std::vector<std::string>> fit(std::string_view pattern, std::string_view path) {
    const auto want = segmentsOf(pattern);
    const auto have = segmentsOf(path);
    if (want.size() != have.size()) return std::nullopt;
    std::vector<std::string> params;
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Decoding comes after the split, so a slash encoded inside a parameter cannot add a
        // segment. A segment that does not decode, or an empty parameter, means the path does not
        // fit.
        auto segment = protocol::decodedPath(have[i]);
        if (!segment) return std::nullopt;
        if (want[i] == "{}") {
            if (segment->empty()) return std::nullopt;
            params.push_back(std::move(*segment));
        } else if (want[i] != *segment) {
            return std::nullopt;
        }
    }
    return params;
}

} // namespace

http::Problem helpersOnlyRefusal() {
    return {403, "This household has not joined Friends.", {}};
}

Router::Router(ServiceContext& context) : context_(context) {
    addHouseholdRoutes(*this);
    addFriendRoutes(*this);
    addDeliveryRoutes(*this);
    addPrekeyRoutes(*this);
    addLookRoutes(*this);
    addVisitRoutes(*this);
    addPublishedRoutes(*this);
    addWebRoutes(*this);
}

void Router::add(Route route) {
    routes_.push_back(std::move(route));
}

Router::Match Router::match(std::string_view method, std::string_view rawPath) const {
    Match found;
    for (const Route& route : routes_) {
        auto params = fit(route.pattern, rawPath);
        if (!params) continue;
        // The search goes on after a wrong method, since another route may share the path.
        // `pathKnown` remembers the fit, and `answer` turns it into 405 instead of 404.
        found.pathKnown = true;
        if (route.method == method) {
            found.route = &route;
            found.params = std::move(*params);
            return found;
        }
    }
    return found;
}

std::size_t Router::bodyLimit(std::string_view method, std::string_view rawPath) const {
    const Match found = match(method, rawPath);
    return found.route ? found.route->bodyLimit : protocol::kDefaultBodyLimit;
}

std::string_view Router::patternOf(std::string_view method, std::string_view rawPath) const {
    const Match found = match(method, rawPath);
    return found.route ? found.route->pattern : std::string_view("-");
}

Answered Router::answer(const http::HttpRequest& request) const {
    const Match found = match(request.method, request.rawPath);
    if (!found.route) {
        if (found.pathKnown)
            return {http::HttpResponse::problem({405, "This address does not take that method.", {}}), {}};
        return {http::HttpResponse::problem({404, "There is nothing at this address.", {}}), {}};
    }
    std::optional<store::HouseholdRow> signer;
    if (found.route->isSigned) {
        // The log names a household refused for what it asked: its signature checked.
        std::string refusedAs;
        // The callback can refuse a household whose signature was good, and `refusedAs` carries
        // its id out to the log. It stays empty when the signature itself fails.
        auto checked = auth::checkSignature(request, context_.store, context_.now() / 1000,
                                            [&](const store::HouseholdRow& row) -> std::optional<http::Problem> {
                                                if (!row.helpersOnly || found.route->forHelpers) return std::nullopt;
                                                refusedAs = row.id;
                                                return helpersOnlyRefusal();
                                            });
        if (!checked) return {http::HttpResponse::problem(checked.error()), std::move(refusedAs)};
        signer = std::move(*checked);
    }
    // An unsigned route leaves `signer` empty, so its handler gets a null household and the log an
    // empty id.
    std::string household = signer ? signer->id : std::string();
    if (found.route->answerLater) return {{}, std::move(household), later(*found.route, request, found.params, signer)};
    return {found.route->answer(Call{request, found.params, signer ? &*signer : nullptr, context_}),
            std::move(household)};
}

std::function<void(Respond)> Router::later(const Route& route, const http::HttpRequest& request,
                                           std::vector<std::string> params,
                                           std::optional<store::HouseholdRow> signer) const {
    // The request, parameters and signer are copied because the caller's may be gone when this
    // runs; the context is held by reference and must outlive it. The `Call` ends when `answer`
    // returns, so a handler that goes on later must copy what it needs from it.
    return [answer = route.answerLater, &context = context_, request, params = std::move(params),
            signer = std::move(signer)](Respond respond) {
        answer(Call{request, params, signer ? &*signer : nullptr, context}, std::move(respond));
    };
}

} // namespace kobble::service::routes
