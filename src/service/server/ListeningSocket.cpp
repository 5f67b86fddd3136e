#include "service/server/ListeningSocket.hpp"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kobble::service::server {

std::expected<int, std::string> listeningSocket(const QHostAddress& address, quint16 port, int backlog,
                                                bool shared) {
    const auto failed = [&](int descriptor, std::string_view step) {
        const std::string why = std::strerror(errno);
        if (descriptor >= 0) ::close(descriptor);
        return std::unexpected(fmt::format("Cannot listen on {} port {}: {} failed: {}",
                                           address.toString().toStdString(), port, step, why));
    };
    sockaddr_storage place{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto& six = reinterpret_cast<sockaddr_in6&>(place);
        six.sin6_family = AF_INET6;
        six.sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&six.sin6_addr, &bytes, sizeof bytes);
        length = sizeof six;
    } else {
        auto& four = reinterpret_cast<sockaddr_in&>(place);
        four.sin_family = AF_INET;
        four.sin_port = htons(port);
        four.sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof four;
    }
    const int descriptor = ::socket(place.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return failed(descriptor, "socket");
    const int on = 1;
    if (::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        (shared && ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0)) {
        return failed(descriptor, "setsockopt");
    }
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&place), length) != 0)
        return failed(descriptor, "bind");
    if (::listen(descriptor, backlog) != 0) return failed(descriptor, "listen");
    return descriptor;
}

quint16 listeningPort(int descriptor) {
    sockaddr_storage place{};
    socklen_t length = sizeof place;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&place), &length) != 0) return 0;
    if (place.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(place).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(place).sin_port);
}

} // namespace kobble::service::server
