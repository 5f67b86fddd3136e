/*
 * Builds the visit paths and the live socket address as text. A base address without a usable host
 * gives none.
 */
#include "friends/endpoints/VisitEndpoints.hpp"

#include "core/text/Url.hpp"
#include "friends/client/ServiceBase.hpp"
#include "friends/endpoints/EndpointPaths.hpp"

namespace kobble::friends {

std::string visitListPath(bool incoming) {
    std::string path(protocol::route::listVisits.pattern);
    path += "?direction=";
    path += incoming ? "incoming" : "outgoing";
    return path;
}

std::optional<std::string> visitPath(const protocol::Route& action, std::string_view visitID) {
    return protocol::pathOf(action, visitID);
}

std::optional<std::string> liveAddress(std::string_view base) {
    const auto parts = core::Url::read(base);
    if (!parts || !parts->authority || parts->host.empty() || parts->hasUserInfo) return std::nullopt;
    // Both tests must hold: "http" to a host that is not loopback still gives "wss".
    const bool clear = parts->scheme == "http" && isLoopbackHost(parts->host);
    std::string path = parts->path;
    // The slash keeps the joined parts apart: a base path of "/a" gives "/a/v1/live".
    if (!path.ends_with('/')) path += '/';
    return std::string(clear ? "ws" : "wss") + "://" + *parts->authority + path +
           std::string(protocol::relativePath(protocol::route::live));
}

} // namespace kobble::friends
