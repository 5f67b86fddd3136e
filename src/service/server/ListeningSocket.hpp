#pragma once

#include <QHostAddress>
#include <expected>
#include <string>

namespace kobble::service::server {

// A listening TCP socket on the address and port (0: one the system picks), non-blocking. With
// `shared` other processes may listen on the same port too (SO_REUSEPORT), and the system hands
// each new connection to one of them. Answers its descriptor, or why it could not be made.
[[nodiscard]] std::expected<int, std::string> listeningSocket(const QHostAddress& address, quint16 port,
                                                              int backlog, bool shared);
// The port the socket listens on.
[[nodiscard]] quint16 listeningPort(int descriptor);

} // namespace kobble::service::server
