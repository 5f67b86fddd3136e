#pragma once

#include "protocol/Routes.hpp"
#include "service/http/HttpRequest.hpp"
#include "service/http/HttpResponse.hpp"
#include "service/routes/ServiceContext.hpp"
#include "service/store/StoreRecords.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::service::routes {

// One request on its way through a route: the path's parameters in order, and the household
// that signed it (for a signed route).
struct Call {
    const http::HttpRequest& request;
    std::span<const std::string> params;
    const store::HouseholdRow* household = nullptr;
    ServiceContext& context;
};

// Takes a route's answer once it is ready; called once, on the event loop.
using Respond = std::function<void(http::HttpResponse)>;

// One of the protocol's routes and the service's answer to it: `answer` at once, or, for a route
// whose answer waits on something outside the service (an upstream source), `answerLater`, which
// answers through `respond` now or on a later turn of the event loop, never waiting itself.
struct Route : protocol::Route {
    std::function<http::HttpResponse(const Call&)> answer;
    std::function<void(const Call&, Respond respond)> answerLater = nullptr;
    // Whether a household registered for its helpers alone may call it; every other signed route
    // is Friends' and refuses one.
    bool forHelpers = false;
};

// A request's answer, and the household whose signature checked (for the log), empty when none did.
struct Answered {
    http::HttpResponse response;
    std::string household;
    // Set, in place of `response`, for a route that answers later: called once with where the
    // answer goes. The request it answers is kept in it.
    std::function<void(Respond respond)> later = nullptr;
};

// Finds a request's route, checks its signature and answers it: 404 for a path no route has,
// 405 for a method the path does not take.
class Router {
public:
    explicit Router(ServiceContext& context);

    void add(Route route);
    // The largest body the request's route takes; an unknown path takes what most routes take,
    // so that it is answered 404 rather than refused for its size.
    [[nodiscard]] std::size_t bodyLimit(std::string_view method, std::string_view rawPath) const;
    [[nodiscard]] Answered answer(const http::HttpRequest& request) const;
    // The route's pattern, for the log: it names no code or id a path carries.
    [[nodiscard]] std::string_view patternOf(std::string_view method, std::string_view rawPath) const;

private:
    struct Match {
        const Route* route = nullptr;
        std::vector<std::string> params;
        bool pathKnown = false;
    };
    [[nodiscard]] Match match(std::string_view method, std::string_view rawPath) const;
    // The later answer of the route to its own copy of the request.
    [[nodiscard]] std::function<void(Respond)> later(const Route& route, const http::HttpRequest& request,
                                                     std::vector<std::string> params,
                                                     std::optional<store::HouseholdRow> signer) const;

    ServiceContext& context_;
    std::vector<Route> routes_;
};

// The refusal of a Friends route, or the live link, to a household registered for its helpers alone.
[[nodiscard]] http::Problem helpersOnlyRefusal();

// Every route of the service.
void addHouseholdRoutes(Router& router);
void addFriendRoutes(Router& router);
void addDeliveryRoutes(Router& router);
void addPrekeyRoutes(Router& router);
void addLookRoutes(Router& router);
void addVisitRoutes(Router& router);
void addPublishedRoutes(Router& router);
void addWebRoutes(Router& router);

} // namespace kobble::service::routes
