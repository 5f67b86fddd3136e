#pragma once

#include <QHostAddress>
#include <expected>
#include <string>

namespace kobble::service::server {

// A listening TCP socket on the address and port that other processes may listen on too
// (SO_REUSEPORT): the system hands each new connection to one of them. Answers its descriptor,
// non-blocking, or why it could not be made.
[[nodiscard]] std::expected<int, std::string> sharedListeningSocket(const QHostAddress& address, quint16 port,
                                                                    int backlog);

} // namespace kobble::service::server
