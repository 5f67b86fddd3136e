#include "app/model/AppModel.hpp"

#include "app/permissions/Permissions.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

AgeGate::Status AppModel::ageStatus() const {
    return AgeGate::status(settings_.ageAnswer, now(), clock_->calendar());
}

AgeGate::Status AppModel::answerAge(int birthMonth, int birthYear, core::Date at) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    auto answered = AgeGate::answer(settings_.ageAnswer, birthMonth, birthYear, at, clock_->calendar());
    if (answered.toStore) {
        AppSettings next = settings_;
        next.ageAnswer = *std::move(answered.toStore);
        setSettings(std::move(next));
    }
    return answered.status;
}

PermissionContext AppModel::permissionContext() const {
    const auto& helpers = services_.helpers;
    return {.settings = settings_,
            .storageRecoveryRequired = storageRecoveryRequired_,
            .online = isOnline(),
            .helpers = helperCatalog(),
            .helperOn = [helpers](const content::HelperDefinition& helper) { return helpers->isOn(helper.id); },
            .quietDuringFocus = helpers->quietDuringFocus(),
            .locationAccess = services_.hub->snapshot().locationAccess};
}

std::vector<PermissionNeed> AppModel::pendingPermissions() const {
    return app::pendingPermissions(permissionContext());
}

signals::PermissionStatus AppModel::permissionStatus(PermissionNeed need) const {
    return app::permissionStatus(need, permissionContext());
}

// What this desktop does not guard counts as granted, so asking switches the waiting helpers on.
// The rough location has no request of its own here: its source asks the portal once it runs.
void AppModel::requestPermission(PermissionNeed need) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (permissionStatus(need) == signals::PermissionStatus::denied) return openPrivacySettings(need);
    turnOnHelpers(need);
    setSettings(askedFor(settings_, need));
    updateSources();
    services_.shell->refreshStatusIcon();
}

void AppModel::dismissPermission(PermissionNeed need) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    setSettings(dismissed(settings_, need));
    services_.shell->refreshStatusIcon();
}

void AppModel::turnOnHelpers(PermissionNeed need) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    services_.helpers->turnOnNeeding(englishTitle(need));
    setSettings(undismissed(settings_, need));
}

// Only the location has a settings page on this desktop; the other needs are never refused here.
void AppModel::openPrivacySettings(PermissionNeed need) {
    if (need == PermissionNeed::location) services_.shell->openLocationSettings();
}

void AppModel::checkPendingPermissions() {
    const std::size_t count = pendingPermissions().size();
    if (pendingPermissionCount_ == count) return;
    pendingPermissionCount_ = count;
    services_.shell->refreshStatusIcon();
}

} // namespace kobble::app
