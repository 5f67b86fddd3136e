/*
 * Decides which base URLs the client may talk to: the host and user info are checked first, for
 * either scheme, and only plain http then needs the loopback test.
 */
#include "friends/client/ServiceBase.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>

namespace kobble::friends {

bool isLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    // More than two characters rules out "[]". inet_pton takes the address without brackets, so
    // "[::1]" is read as "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        const std::string literal(host.substr(1, host.size() - 2));
        return inet_pton(AF_INET6, literal.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    if (inet_pton(AF_INET, std::string(host).c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

bool isUsableServiceBase(const core::Url& base) {
    if (base.host.empty() || base.hasUserInfo) return false;
    if (base.scheme == "https") return true;
    return base.scheme == "http" && isLoopbackHost(base.host);
}

} // namespace kobble::friends
