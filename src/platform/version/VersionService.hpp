#pragma once

#include "app/services/shell/VersionGate.hpp"
#include "content/bundle/AppConfig.hpp"
#include "core/Ed25519.hpp"

#include <QUrl>

#include <optional>
#include <string>

namespace kobble::platform {

// The program's version gate, configured from config.json: where the signed version policy lives,
// the key it is signed with, and this version and build. Fetching and verifying the policy is not
// built yet, so it answers as the gate that asks nothing: every verdict is allowed.
class VersionService final : public app::VersionGate {
public:
    static constexpr const char* policyPath = "v1/app/status";

    struct Settings {
        std::optional<QUrl> url; // none: the service is not asked
        std::optional<core::ed25519::PublicKey> publicKey;
        std::string version;
        std::string build;
    };

    // The policy's address under the service's base address (none for a build whose domain is a
    // placeholder containing "example"), the key content packs are signed with, and this version
    // and build ("0" for what is not known).
    static Settings settings(const content::AppConfig& config, std::string version, std::string build);
    // The settings of this program's own version and build.
    static Settings settingsForThisBuild(const content::AppConfig& config);

    explicit VersionService(Settings settings) : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    // Whether a check would ask the service at all.
    bool asks() const { return settings_.url.has_value() && settings_.publicKey.has_value(); }

private:
    Settings settings_;
};

} // namespace kobble::platform
