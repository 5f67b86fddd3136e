#pragma once

#include <QSslConfiguration>
#include <expected>
#include <string>

namespace kobble::service::program {

// The server's TLS from a PEM certificate (its chain after it) and a PEM private key.
[[nodiscard]] std::expected<QSslConfiguration, std::string>
tlsConfiguration(const std::string& certificateFile, const std::string& keyFile);

} // namespace kobble::service::program
