#pragma once

#include "app/version/ServiceVerdicts.hpp"
#include "content/bundle/AppConfig.hpp"
#include "core/Ed25519.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "protocol/Routes.hpp"
#include "versiongate/VersionGate.hpp"

#include <QUrl>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// The service's verdicts through the version gate, configured from config.json: where the
// service's signed status lives, the key it is signed with, and this version and build. Its answers
// are kept in the user defaults and verified again on every read.
class VersionService final : public app::ServiceVerdicts {
public:
    static constexpr std::string_view policyPath = protocol::relativePath(protocol::route::status);
    static constexpr int requestTimeoutMs = 60'000;
    static constexpr int idleTimeoutMs = 15'000; // without data

    struct Settings {
        std::optional<QUrl> url; // none: the service is not asked
        std::optional<core::ed25519::PublicKey> publicKey;
        std::string version;
        std::string build;
    };

    // The policy's address under the friends service's base address, with or without a domain
    // (none for a build whose domain is a placeholder containing "example"), the key content packs are signed with, and this version
    // and build ("0" for what is not known).
    static Settings settings(const content::AppConfig& config, std::string version, std::string build);
    // The settings of this program's own version and build.
    static Settings settingsForThisBuild(const content::AppConfig& config);

    // How the status is asked for: JSON, without cookies, a body larger than the gate reads cut
    // off, stopped after a minute in all or a quarter of one without data.
    static QtHttpTransport::Options statusOptions();

    // The program's gate: its settings from `config`, its defaults in `configFolder` (kept in
    // memory alone without one), asking through a client of its own.
    static std::shared_ptr<VersionService>
    forThisProgram(const content::AppConfig& config,
                   const std::optional<std::filesystem::path>& configFolder);

    VersionService(Settings settings, std::shared_ptr<versiongate::Defaults> defaults,
                   std::shared_ptr<HttpTransport> http);
    ~VersionService() override;

    const Settings& settings() const { return settings_; }
    // Whether a check would ask the service at all.
    bool asks() const { return settings_.url.has_value() && settings_.publicKey.has_value(); }

    app::VersionVerdict cachedVerdict() const override { return gate_->cachedVerdict(); }
    app::ServiceSwitches cachedSwitches() const override { return gate_->cachedSwitches(); }
    app::LookRevocations cachedLookRevoked() const override { return gate_->cachedLookRevoked(); }
    void check(std::function<void(app::VersionVerdict)> done) override;

private:
    Settings settings_;
    std::shared_ptr<versiongate::Defaults> defaults_;
    std::shared_ptr<versiongate::VersionGate> gate_; // shared with checks in flight
    std::shared_ptr<HttpTransport> http_;
};

} // namespace kobble::platform
