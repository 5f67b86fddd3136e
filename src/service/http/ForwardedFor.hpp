#pragma once

#include "service/http/HttpRequest.hpp"

#include <QHostAddress>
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

// The address the request came from: the connection's peer, or, when the peer is a trusted
// proxy, the right-most address of X-Forwarded-For that is not a trusted proxy itself (a client
// writes what it likes to the left of what the proxy adds). The peer when the header names no
// other.
[[nodiscard]] std::string clientAddress(std::string_view peer, const HttpRequest& request,
                                        const TrustedProxies& proxies);

} // namespace kobble::service::http
