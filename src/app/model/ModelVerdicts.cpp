#include "app/model/ModelVerdicts.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/version/SwitchEffects.hpp"
#include "stage/hooks/StageControls.hpp"

#include <utility>

namespace kobble::app {

ModelVerdicts::ModelVerdicts(AppModel& model, const content::HelperCatalog& loaded,
                             std::shared_ptr<ServiceVerdicts> gate, core::Date now)
    : model_(model), loaded_(loaded), catalog_(loaded), checks_(std::move(gate), *this, now) {}

std::set<std::string> ModelVerdicts::pausedSourceKinds() const { return app::pausedSourceKinds(checks_.switches()); }

// Always from the catalogue as loaded, so a mark the service has dropped does not linger.
void ModelVerdicts::applyComingSoon() {
    catalog_ = loaded_.applyingComingSoon(comingSoonFlags(checks_.switches()));
    model_.services().helpers->setCatalog(catalog_);
}

bool ModelVerdicts::networkAllowed() const { return model_.isOnline(); }

void ModelVerdicts::verdictChanged(const VersionVerdict& verdict) {
    model_.services().stageHooks->controls().setHidden(verdict.isRetired(), stage::HideReason::retired);
    if (verdict.isRetired()) {
        model_.services().windows->open(windows::UpdateRequired{verdict.message});
    } else {
        model_.services().windows->close(AppModel::updateWindow);
    }
}

void ModelVerdicts::switchesChanged() {
    applyComingSoon();
    model_.updateSources();
}

} // namespace kobble::app
