#include "platform/launch/ServiceAddress.hpp"

#include "core/Log.hpp"
#include "core/text/Url.hpp"
#include "friends/client/ServiceBase.hpp"

#include <string>

namespace kobble::platform {

std::optional<QUrl> serviceAddress(const content::AppConfig& config, std::string_view key) {
    const auto text = config.info(key);
    if (!text) return std::nullopt;
    const QUrl url(QString::fromStdString(*text), QUrl::StrictMode);
    const auto parts = core::Url::read(*text);
    const bool wellFormed = url.isValid() && parts && !url.host().isEmpty() && !url.hasQuery() &&
                            !url.hasFragment() && (parts->scheme == "https" || parts->scheme == "http");
    // Signed requests, names and keys never travel in clear beyond this computer.
    if (wellFormed && friends::isUsableServiceBase(*parts)) return url;
    const std::string why = wellFormed ? " is plain http to another computer" : " is not usable";
    core::log(core::LogLevel::warning, "config",
              "The address under " + std::string(key) + " in config.json" + why + "; that service is off");
    return std::nullopt;
}

} // namespace kobble::platform
