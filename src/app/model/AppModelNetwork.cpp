/*
 * Carries changes in connectivity, service switches and the version verdict over to the parts they
 * affect. Going online or offline becomes a list of steps worked through in order, while a switch
 * change refreshes the helper catalogue and then the signal sources.
 */
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "app/version/SwitchEffects.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble::app {

void AppModel::networkModeChanged() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    using S = NetworkModeStep;
    const bool online = isOnline();
    // The mode is read once and the steps are chosen from it and headless_, so the cases below
    // need no checks of their own.
    for (const S step : networkModeSteps(online, headless_)) {
        switch (step) {
        case S::updateSources:
            updateSources();
            break;
        case S::cancelNetworkTasks:
            usage_.cancelPing();
            tellRounds(&ModelRounds::wentOffline);
            break;
        case S::refreshFriends:
            soon([this] { services_.friends->refresh(); });
            break;
        case S::checkVersion:
            versionChecks_.checkNow(now());
            break;
        case S::usageTick:
            usage_.pingTick(false);
            break;
        case S::partsOnline:
            tellRounds(&ModelRounds::wentOnline);
            break;
        case S::stopLookAround:
            services_.lookAround->stopLook();
            break;
        }
    }
}

std::set<std::string> AppModel::pausedSourceKinds() const { return app::pausedSourceKinds(serviceSwitches()); }

// Always from the catalogue as loaded, so a mark the service has dropped does not linger.
void AppModel::applyComingSoon() {
    helperCatalog_ = content_->helpers.applyingComingSoon(comingSoonFlags(serviceSwitches()));
    services_.helpers->setCatalog(helperCatalog_);
}

// Works in both directions: a verdict that is no longer retired lifts the hiding and closes the
// window again. The hiding has its own reason, apart from the full screen and call reasons that
// applyHiding sets.
void AppModel::verdictChanged(const VersionVerdict& verdict) {
    services_.stageHooks->controls().setHidden(verdict.isRetired(), stage::HideReason::retired);
    if (verdict.isRetired()) {
        services_.windows->open(windows::UpdateRequired{verdict.message});
    } else {
        services_.windows->close(updateWindow);
    }
}

// The catalogue goes first, because updateSources asks the helpers which sources they need.
void AppModel::switchesChanged() {
    applyComingSoon();
    updateSources();
}

} // namespace kobble::app
