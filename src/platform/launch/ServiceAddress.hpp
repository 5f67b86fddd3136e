#pragma once

#include "content/bundle/AppConfig.hpp"

#include <QUrl>

#include <optional>
#include <string_view>

namespace kobble::platform {

// The base address of a service from config.json: an absolute https address with a host, or http
// to this computer's loopback address. Any other value switches the service off with a log line,
// instead of stopping the program.
std::optional<QUrl> serviceAddress(const content::AppConfig& config, std::string_view key);

} // namespace kobble::platform
