#pragma once

#include "protocol/Limits.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The routes of the friends service: what a client asks for, and what the service answers.
namespace kobble::protocol {

// The most a request's body may hold: most routes, the reports, and the ones that carry a sealed
// delivery or an opened envelope.
inline constexpr std::size_t kDefaultBodyLimit = 16 * 1024;
inline constexpr std::size_t kReportBodyLimit = 4 * 1024;
inline constexpr std::size_t kDeliveryBodyLimit = 8 * 1024;

struct Route {
    std::string_view method;
    // Segments, "{}" standing for one parameter: "/v1/friends/{}/confirm".
    std::string_view pattern;
    bool isSigned = true;
    std::size_t bodyLimit = 0;
};

namespace route {

inline constexpr Route registerHousehold{"POST", "/v1/households", false, kDefaultBodyLimit};
// The helpers' registration, for a household that has not joined Friends: joining later with the
// same key makes it the Friends one.
inline constexpr Route registerHelpers{"POST", "/v1/households/helpers", false, kDefaultBodyLimit};
inline constexpr Route updateProfile{"PUT", "/v1/households/me", true, kDefaultBodyLimit};
inline constexpr Route deleteHousehold{"DELETE", "/v1/households/me", true, 0};
inline constexpr Route sync{"GET", "/v1/sync", true, 0};

inline constexpr Route createInvite{"POST", "/v1/invites", true, kDefaultBodyLimit};
inline constexpr Route acceptInvite{"POST", "/v1/invites/{}/accept", true, kDefaultBodyLimit};
inline constexpr Route confirmFriend{"POST", "/v1/friends/{}/confirm", true, kDefaultBodyLimit};
inline constexpr Route listFriends{"GET", "/v1/friends", true, 0};
inline constexpr Route removeFriend{"DELETE", "/v1/friends/{}", true, 0};
inline constexpr Route blockFriend{"POST", "/v1/friends/{}/block", true, kDefaultBodyLimit};
inline constexpr Route reportFriend{"POST", "/v1/friends/{}/report", true, kReportBodyLimit};

inline constexpr Route sendVisit{"POST", "/v1/visits", true, kDefaultBodyLimit};
inline constexpr Route listVisits{"GET", "/v1/visits", true, 0};
inline constexpr Route extendVisit{"POST", "/v1/visits/{}/extend", true, kDefaultBodyLimit};
inline constexpr Route treatVisit{"POST", "/v1/visits/{}/treat", true, kDefaultBodyLimit};
inline constexpr Route endVisit{"POST", "/v1/visits/{}/end", true, kDefaultBodyLimit};

inline constexpr Route issuePass{"POST", "/v1/deliveries/pass", true, kDefaultBodyLimit};
inline constexpr Route postDelivery{"POST", "/v1/deliveries", true, kDeliveryBodyLimit};
inline constexpr Route mailbox{"GET", "/v1/deliveries/waiting", true, 0};
inline constexpr Route ackDelivery{"POST", "/v1/deliveries/{}/ack", true, kDefaultBodyLimit};
// The opened envelope travels with the report, so it takes what a delivery takes.
inline constexpr Route reportDelivery{"POST", "/v1/deliveries/report", true, kDeliveryBodyLimit};
inline constexpr Route deliverySettings{"PUT", "/v1/deliveries/settings", true, kDefaultBodyLimit};

// A full publication is read and judged rather than refused for its size: room for the most
// prekeys sent at once, each of the largest form a prekey may take.
inline constexpr Route publishPrekeys{"POST", "/v1/deliveries/keys", true,
                                      kMostPrekeysAtOnce* kMaxPrekeyBytes + 64};
inline constexpr Route claimPrekey{"POST", "/v1/deliveries/keys/claim", true, kDefaultBodyLimit};

// The live link's upgrade, signed as a request is.
inline constexpr Route live{"GET", "/v1/live", true, 0};

inline constexpr Route lookPass{"POST", "/v1/lookaround/pass", true, kDefaultBodyLimit};
inline constexpr Route reportNearby{"POST", "/v1/reports/nearby", true, kReportBodyLimit};

inline constexpr Route packIndex{"GET", "/v1/packs", false, 0};
inline constexpr Route pack{"GET", "/v1/packs/{}", false, 0};
inline constexpr Route status{"GET", "/v1/app/status", false, 0};

// The helpers' public data, answered by the service from public sources on the household's behalf.
inline constexpr Route weather{"GET", "/v1/weather", true, 0};
inline constexpr Route rates{"GET", "/v1/rates", true, 0};
inline constexpr Route flights{"GET", "/v1/flights", true, 0};
inline constexpr Route parcels{"GET", "/v1/parcels", true, 0};
inline constexpr Route serviceStatus{"GET", "/v1/status", true, 0};
inline constexpr Route scores{"GET", "/v1/scores", true, 0};
inline constexpr Route scoreLeagues{"GET", "/v1/scores/leagues", true, 0};
inline constexpr Route featuredScores{"GET", "/v1/scores/featured", true, 0};
inline constexpr Route scoreFixtures{"GET", "/v1/scores/fixtures", true, 0};
inline constexpr Route scoreTeams{"GET", "/v1/scores/teams", true, 0};
inline constexpr Route scoreStandings{"GET", "/v1/scores/standings", true, 0};

} // namespace route

// The route's fixed path without its leading "/", to add to a service base's own path.
constexpr std::string_view relativePath(const Route& route) {
    return route.pattern.substr(1);
}

// The text as one path segment: every byte but letters, digits and "-._~" percent-encoded, so
// that it adds neither a segment nor a query. None for a text no segment can carry: an empty one,
// "." or "..", which a URL's resolution would drop or climb out of.
[[nodiscard]] std::optional<std::string> pathSegment(std::string_view text);

// The route's path with its one "{}" filled by `parameter` as a segment; none when the parameter
// can be no segment.
[[nodiscard]] std::optional<std::string> pathOf(const Route& route, std::string_view parameter);

} // namespace kobble::protocol
