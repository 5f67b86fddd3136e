#include "platform/launch/ServiceAddress.hpp"

#include "core/Log.hpp"

#include <string>

namespace kobble::platform {

std::optional<QUrl> serviceAddress(const content::AppConfig& config, std::string_view key) {
    const auto text = config.info(key);
    if (!text) return std::nullopt;
    const QUrl url(QString::fromStdString(*text), QUrl::StrictMode);
    const bool usable = url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty() &&
                        !url.hasQuery() && !url.hasFragment();
    if (usable) return url;
    core::log(core::LogLevel::warning, "config",
              "The address under " + std::string(key) + " in config.json is not usable; that service is off");
    return std::nullopt;
}

} // namespace kobble::platform
