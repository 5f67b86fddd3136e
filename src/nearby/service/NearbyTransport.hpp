#pragma once

#include "nearby/addresses/NearbyLookAddress.hpp"
#include "nearby/service/NearbyStartError.hpp"
#include "nearby/session/NearbyChannel.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>

namespace kobble::nearby {

// An incoming TCP connection, not yet read from.
struct NearbyIncoming {
    std::unique_ptr<NearbyChannel> channel;
    // The remote address; an IPv4 peer on a dual-stack socket may show as ::ffff:a.b.c.d.
    NearbyLookAddress::Bytes remote;
};

// The TCP side of the LAN service: one listening socket and outgoing connections. Main thread
// only; every callback comes on the main thread, never from inside the call that installs it.
class NearbyTransport {
public:
    virtual ~NearbyTransport() = default;

    // Listens on any port of every local interface and gives the port. `accepted` gets every
    // incoming connection; `failed` is called once if the socket fails later, after which nothing
    // more is accepted. An error when no port can be opened.
    virtual std::expected<std::uint16_t, NearbyStartError>
    listen(std::function<void(NearbyIncoming)> accepted, std::function<void()> failed) = 0;
    // Closes the listening socket; connections already accepted stay. Harmless when not listening.
    virtual void stopListening() = 0;

    // Connects to `to`:`port` from `from`, an address of the interface the peer was found on, so
    // the connection leaves through that interface only. The channel queues what is sent until
    // connected; a failed connection ends in its `onClose`. Null when the connection cannot even
    // be attempted (no such local address, a family mismatch).
    [[nodiscard]] virtual std::unique_ptr<NearbyChannel>
    dial(const NearbyLookAddress::Bytes& to, std::uint16_t port, const NearbyLookAddress::Bytes& from) = 0;
};

} // namespace kobble::nearby
