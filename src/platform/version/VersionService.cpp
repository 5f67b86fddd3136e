#include "platform/version/VersionService.hpp"

#include "platform/launch/ServiceAddress.hpp"

namespace kobble::platform {

namespace {

std::string orZero(std::string text) { return text.empty() ? std::string("0") : text; }

} // namespace

VersionService::Settings VersionService::settings(const content::AppConfig& config, std::string version,
                                               std::string build) {
    Settings settings{.publicKey = config.packsKey(),
                                   .version = orZero(std::move(version)),
                                   .build = orZero(std::move(build))};
    // A placeholder domain marks a build without a service: it never asks.
    const auto domain = config.domain();
    if (!domain || domain->find("example") != std::string::npos) return settings;
    if (auto base = serviceAddress(config, content::AppConfig::friendsAPIKey)) {
        QString path = base->path();
        if (!path.endsWith('/')) path += '/';
        base->setPath(path + QLatin1String(policyPath));
        settings.url = std::move(*base);
    }
    return settings;
}

VersionService::Settings VersionService::settingsForThisBuild(const content::AppConfig& config) {
    return settings(config, KOBBLE_VERSION, KOBBLE_BUILD);
}

} // namespace kobble::platform
