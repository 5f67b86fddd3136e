#pragma once

#include "app/version/VersionVerdict.hpp"
#include "core/Ed25519.hpp"

#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace kobble::platform {

// The signed version policy of the service: fetched, verified and cached, then judged for this
// version. Not built yet: no policy is fetched or cached, so every verdict is allowed and no
// request is made.
class VersionGate {
public:
    struct Settings {
        std::optional<QUrl> url; // none: the service is not asked
        std::optional<core::ed25519::PublicKey> publicKey;
        std::string version;
        std::string build;
    };

    explicit VersionGate(Settings settings) : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    // Whether a check would ask the service at all.
    bool asks() const { return settings_.url.has_value() && settings_.publicKey.has_value(); }

    app::VersionVerdict cachedVerdict() const { return app::VersionVerdict::allowed(); }
    void check(const std::function<void(app::VersionVerdict)>& done) { done(cachedVerdict()); }

private:
    Settings settings_;
};

} // namespace kobble::platform
