/*
 * Builds each kind of failure through a named factory and turns it into the sentence the user
 * sees. The constructor from a Case is private, so callers go through the factories, while
 * errorDescription and code find the held case again by trying as with each type.
 */
#include "friends/client/FriendsError.hpp"

#include "content/text/Localization.hpp"

namespace kobble::friends {

FriendsError FriendsError::server(int status, std::string message, std::optional<std::string> code) {
    return FriendsError(Server{status, std::move(message), std::move(code)});
}

FriendsError FriendsError::network(std::string message) {
    return FriendsError(Network{std::move(message)});
}

FriendsError FriendsError::unreachable(Reach reach, Cause cause) {
    return FriendsError(Unreachable{reach, cause});
}

FriendsError FriendsError::unreachable(const TransportFailure& failure) {
    using Kind = TransportFailure::Kind;
    // Only a failed secure connection and a timeout get a cause of their own; every other kind
    // counts as a connection problem.
    const Cause cause = failure.kind == Kind::secureConnectionFailed ? Cause::certificate
                        : failure.kind == Kind::timedOut             ? Cause::deadline
                                                                     : Cause::connection;
    return unreachable(reachOf(failure), cause);
}

FriendsError FriendsError::notRegistered() {
    return FriendsError(NotRegistered{});
}

FriendsError FriendsError::badName() {
    return FriendsError(BadName{});
}

std::string FriendsError::errorDescription() const {
    // These two messages are returned as they were given, without passing through L.
    if (const auto* server = as<Server>()) return server->message;
    if (const auto* network = as<Network>()) return network->message;
    if (const auto* unreachable = as<Unreachable>()) {
        // The cause is tested before the reach, so a certificate or deadline problem reads the
        // same whether or not the request was sent. Only a connection problem goes on to tell the
        // two apart.
        if (unreachable->cause == Cause::certificate)
            return content::L("Couldn't reach Friends safely: the service's certificate isn't trusted or has changed.");
        if (unreachable->cause == Cause::deadline) return content::L("Friends took too long to answer.");
        return content::L(unreachable->reach == Reach::notSent
                              ? "Couldn't reach Friends. Check your connection."
                              : "The connection dropped before Friends answered.");
    }
    if (as<NotRegistered>()) return content::L("Friends isn't set up yet.");
    // Only BadName is left here. A new type in Case would also get this sentence until it has a
    // branch above.
    return content::L("Pick a name of 1 to 24 characters.");
}

std::optional<std::string> FriendsError::code() const {
    // This can be empty for a server error too, when it was built without a code.
    if (const auto* s = as<Server>()) return s->code;
    return std::nullopt;
}

} // namespace kobble::friends
