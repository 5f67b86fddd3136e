#pragma once

#include "app/version/VersionVerdict.hpp"
#include "content/bundle/AppConfig.hpp"
#include "platform/version/VersionGate.hpp"

#include <functional>
#include <string>

namespace kobble::platform {

// The program's one version gate, configured from config.json, and the two checks the model
// runs with it: the verdict of the policy cached by an earlier run, and a fresh one.
class VersionService {
public:
    static constexpr const char* policyPath = "v1/app/status";

    // The gate's settings: the policy's address under the service's base address (none for a
    // build whose domain is a placeholder containing "example"), the key content packs are signed
    // with, and this version and build ("0" for what is not known).
    static VersionGate::Settings settings(const content::AppConfig& config, std::string version, std::string build);
    // The settings of this program's own version and build.
    static VersionGate::Settings settingsForThisBuild(const content::AppConfig& config);

    explicit VersionService(VersionGate::Settings settings) : gate_(std::move(settings)) {}

    VersionGate& gate() { return gate_; }
    app::VersionVerdict cached() const { return gate_.cachedVerdict(); }
    // Asks the service; `done` gets the verdict on the main thread.
    void fetch(const std::function<void(app::VersionVerdict)>& done) { gate_.check(done); }

private:
    VersionGate gate_;
};

} // namespace kobble::platform
