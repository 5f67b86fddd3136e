#pragma once

#include "service/http/HttpRequest.hpp"

#include <QHostAddress>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::service::http {

// The reverse proxies in front of the service, whose X-Forwarded-For names the client.
class TrustedProxies {
public:
    TrustedProxies() = default;
    explicit TrustedProxies(std::vector<QHostAddress> addresses) : addresses_(std::move(addresses)) {}

    // An IPv4 address written as IPv6 (`::ffff:a.b.c.d`) is the same address.
    [[nodiscard]] bool trusts(std::string_view address) const;

private:
    std::vector<QHostAddress> addresses_;
};

// An address as a proxy writes it in X-Forwarded-For ("a.b.c.d", "a.b.c.d:port", "v6",
// "[v6]" or "[v6]:port"), in one written form, so that each client counts once however it is
// written (an IPv4 address written as IPv6 is the IPv4 one); none for anything else.
[[nodiscard]] std::optional<std::string> forwardedAddress(std::string_view entry);

// The address the request came from: the connection's peer, or, when the peer is a trusted
// proxy, the right-most address of X-Forwarded-For that is not a trusted proxy itself (a client
// writes what it likes to the left of what the proxy adds). The peer when the header names no
// other; none when what stands there is no address, which no client may count as.
[[nodiscard]] std::optional<std::string> clientAddress(std::string_view peer, const HttpRequest& request,
                                                       const TrustedProxies& proxies);

} // namespace kobble::service::http
