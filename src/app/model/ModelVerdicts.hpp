#pragma once

#include "app/version/VersionChecks.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"

#include <memory>
#include <set>
#include <string>

namespace kobble::app {

class AppModel;

// What the service says of this version and of its features, as the model follows it: the
// version checks with their verdict and switches, and the helper catalogue the views read, the
// loaded one with the switches' coming-soon marks. A retired version hides the pets and asks for
// an update. Owned by the model, on its thread.
class ModelVerdicts final : private VersionCheckSurroundings {
public:
    // `loaded` is the catalogue as the content has it; it outlives this. `gate` is none for a build
    // that makes no version checks.
    ModelVerdicts(AppModel& model, const content::HelperCatalog& loaded, std::shared_ptr<ServiceVerdicts> gate,
                  core::Date now);
    ModelVerdicts(const ModelVerdicts&) = delete;
    ModelVerdicts& operator=(const ModelVerdicts&) = delete;

    VersionChecks& checks() { return checks_; }
    const VersionChecks& checks() const { return checks_; }
    const content::HelperCatalog& helperCatalog() const { return catalog_; }
    // The signal kinds of the services the service itself switched off.
    std::set<std::string> pausedSourceKinds() const;
    // The loaded helper catalogue with the switches' coming-soon marks, handed to the helpers too.
    void applyComingSoon();

private:
    bool networkAllowed() const override;
    void verdictChanged(const VersionVerdict& verdict) override;
    void switchesChanged() override;

    AppModel& model_;
    const content::HelperCatalog& loaded_;
    content::HelperCatalog catalog_;
    VersionChecks checks_;
};

} // namespace kobble::app
