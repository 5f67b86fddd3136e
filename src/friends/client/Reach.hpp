#pragma once

namespace kobble::friends {

// Whether a request that failed below HTTP may have reached the service, so a caller knows
// whether repeating a write could repeat its effect.
enum class Reach {
    // It certainly did not leave this machine: repeating it cannot repeat its effect.
    notSent,
    // It may have arrived: the exchange broke off, timed out or was cancelled, or the failure is
    // of an unknown kind.
    uncertain,
};

// What the HTTP stack says about a request that got no answer.
struct TransportFailure {
    enum class Kind {
        hostNotFound,
        connectionRefused,
        secureConnectionFailed, // the handshake, certificates included
        unsupportedAddress,     // a scheme or address the stack cannot use
        noNetwork,
        timedOut, // the answer did not come whole by the request's deadline
        other, // time-outs, a connection lost during the exchange, cancels and the rest
    };
    Kind kind = Kind::other;
    // The stack had started sending the request when the failure came.
    bool requestSent = false;

    bool operator==(const TransportFailure&) const = default;
};

// Only a failure that comes before anything of the request went out is `notSent`.
[[nodiscard]] Reach reachOf(const TransportFailure& failure);

} // namespace kobble::friends
