/*
 * Works out which client address a request counts as, from the connection's peer and the
 * X-Forwarded-For headers. `clientAddress` believes the headers only when the peer is a trusted
 * proxy, then walks the entries from right to left, turning each into one written form before
 * asking `TrustedProxies` about it. The walk ends at the first entry that is unreadable or not a
 * trusted proxy.
 */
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
    // These views point into the request's header strings, so the request must outlive them
    // unchanged.
    std::vector<std::string_view> addresses;
    for (const auto& [name, value] : request.headers) {
        if (name != "x-forwarded-for") continue;
        std::string_view rest = value;
        for (;;) {
            const std::size_t comma = rest.find(',');
            const std::string_view address = core::trimmedAscii(rest.substr(0, comma));
            // Empty entries, as in "a,,b", are dropped here and so never reach the walk as
            // unreadable ones.
            if (!address.empty()) addresses.push_back(address);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return addresses;
}

// ":port", its digits a port.
bool isPort(std::string_view colonPort) {
    // At most five digits get through, so the sum stays within 99999 and cannot overflow: ":65535"
    // passes, ":65536" does not.
    if (colonPort.size() < 2 || colonPort.size() > 6 || colonPort.front() != ':') return false;
    int port = 0;
    for (const char c : colonPort.substr(1)) {
        if (c < '0' || c > '9') return false;
        port = port * 10 + (c - '0');
    }
    return port <= 65535;
}

} // namespace

bool TrustedProxies::trusts(std::string_view address) const {
    if (addresses_.empty()) return false;
    const QHostAddress peer = parsed(address);
    return std::ranges::any_of(addresses_, [&](const QHostAddress& proxy) {
        return proxy.isEqual(peer, QHostAddress::ConvertV4MappedToIPv4);
    });
}

std::optional<std::string> forwardedAddress(std::string_view entry) {
    std::string_view host = entry;
    if (host.starts_with('[')) {
        // "[v6]" or "[v6]:port"
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view after = host.substr(close + 1);
        if (!after.empty() && !isPort(after)) return std::nullopt;
        // For "[::1]:443" the bracket closes at 4, so the three characters from 1 on are left:
        // "::1".
        host = host.substr(1, close - 1);
        if (host.find(':') == std::string_view::npos) return std::nullopt;
    } else if (const std::size_t colon = host.find(':');
               colon != std::string_view::npos && host.find(':', colon + 1) == std::string_view::npos) {
        // "a.b.c.d:port"; an address with two colons or more is IPv6 written bare.
        if (!isPort(host.substr(colon))) return std::nullopt;
        // Exactly one colon was found, so what stands before it must be IPv4; a name such as
        // "localhost:80" fails the test for a dot below.
        host = host.substr(0, colon);
        if (host.find('.') == std::string_view::npos) return std::nullopt;
    }
    // An IPv6 zone, as in "fe80::1%eth0", is refused.
    if (host.find('%') != std::string_view::npos) return std::nullopt;
    // IPv4 in its four decimal parts only: the system would read "1.2.3" or "0x7f.1" too.
    if (host.find(':') == std::string_view::npos &&
        (std::ranges::count(host, '.') != 3 ||
         !std::ranges::all_of(host, [](char c) { return c == '.' || (c >= '0' && c <= '9'); })))
        return std::nullopt;
    QHostAddress address = parsed(host);
    if (address.isNull()) return std::nullopt;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    // The IPv4 form replaces the mapped one, so that both give the same text below.
    if (mapped && address.protocol() == QAbstractSocket::IPv6Protocol) address = QHostAddress(v4);
    return address.toString().toStdString();
}

std::optional<std::string> clientAddress(std::string_view peer, const HttpRequest& request,
                                         const TrustedProxies& proxies) {
    if (!proxies.trusts(peer)) return std::string(peer);
    const auto forwarded = forwardedAddresses(request);
    // With "x, y, p" and p a trusted proxy, p is passed over and y returned; x is never looked at.
    for (auto entry = forwarded.rbegin(); entry != forwarded.rend(); ++entry) {
        auto address = forwardedAddress(*entry);
        // An unreadable entry ends the walk: going on to its left would take an address that no
        // trusted proxy vouched for.
        if (!address) return std::nullopt;
        if (!proxies.trusts(*address)) return address;
    }
    // Reached when the headers name nobody, or trusted proxies only.
    return std::string(peer);
}

} // namespace kobble::service::http
