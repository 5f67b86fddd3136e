#include "service/http/ForwardedFor.hpp"

#include "core/text/Ascii.hpp"

#include <algorithm>

namespace kobble::service::http {
namespace {

QHostAddress parsed(std::string_view address) {
    return QHostAddress(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
}

// Every address the X-Forwarded-For headers name, in order: the last the nearest proxy's peer.
std::vector<std::string_view> forwardedAddresses(const HttpRequest& request) {
    std::vector<std::string_view> addresses;
    for (const auto& [name, value] : request.headers) {
        if (name != "x-forwarded-for") continue;
        std::string_view rest = value;
        for (;;) {
            const std::size_t comma = rest.find(',');
            const std::string_view address = core::trimmedAscii(rest.substr(0, comma));
            if (!address.empty()) addresses.push_back(address);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return addresses;
}

} // namespace

bool TrustedProxies::trusts(std::string_view address) const {
    if (addresses_.empty()) return false;
    const QHostAddress peer = parsed(address);
    return std::ranges::any_of(addresses_, [&](const QHostAddress& proxy) {
        return proxy.isEqual(peer, QHostAddress::ConvertV4MappedToIPv4);
    });
}

std::string clientAddress(std::string_view peer, const HttpRequest& request, const TrustedProxies& proxies) {
    if (!proxies.trusts(peer)) return std::string(peer);
    const auto forwarded = forwardedAddresses(request);
    const auto client =
        std::ranges::find_if(forwarded.rbegin(), forwarded.rend(),
                             [&](std::string_view address) { return !proxies.trusts(address); });
    return std::string(client == forwarded.rend() ? peer : *client);
}

} // namespace kobble::service::http
