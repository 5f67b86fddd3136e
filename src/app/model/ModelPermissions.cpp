/*
 * Gathers the present settings, helpers and signals into one context and lets the permission
 * functions judge it. Requests and dismissals are kept as marks in the settings, and the status
 * icon is refreshed after them.
 */
#include "app/model/ModelPermissions.hpp"

#include "app/model/AppModel.hpp"

#include "app/permissions/Permissions.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

AgeGate::Status ModelPermissions::ageStatus() const {
    return AgeGate::status(model_.settings().ageAnswer, model_.clock()->now(), model_.clock()->calendar());
}

// The settings are written only when AgeGate hands back an answer to store; the caller gets a
// status either way.
AgeGate::Status ModelPermissions::answerAge(int birthMonth, int birthYear, core::Date at) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    auto answered = AgeGate::answer(model_.settings().ageAnswer, birthMonth, birthYear, at, model_.clock()->calendar());
    if (answered.toStore) {
        AppSettings next = model_.settings();
        next.ageAnswer = *std::move(answered.toStore);
        model_.setSettings(std::move(next));
    }
    return answered.status;
}

// Built anew for every question, so an answer reflects the settings and switches of that moment.
PermissionContext ModelPermissions::context() const {
    const auto& helpers = model_.services().helpers;
    return {.settings = model_.settings(),
            .storageRecoveryRequired = model_.storageRecoveryRequired(),
            .online = model_.isOnline(),
            .helpers = model_.helperCatalog(),
            .helperOn = [helpers](const content::HelperDefinition& helper) { return helpers->isOn(helper.id); },
            .quietDuringFocus = helpers->quietDuringFocus(),
            .locationAccess = model_.services().hub->snapshot().locationAccess};
}

std::vector<PermissionNeed> ModelPermissions::pendingPermissions() const {
    return app::pendingPermissions(context());
}

signals::PermissionStatus ModelPermissions::permissionStatus(PermissionNeed need) const {
    return app::permissionStatus(need, context());
}

// What this desktop does not guard counts as granted, so asking switches the waiting helpers on.
// The rough location has no request of its own here: its source asks the portal once it runs.
void ModelPermissions::requestPermission(PermissionNeed need) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // After a refusal only the settings page is opened: no helper is switched on and nothing is
    // marked as asked.
    if (permissionStatus(need) == signals::PermissionStatus::denied) return openPrivacySettings(need);
    turnOnHelpers(need);
    // turnOnHelpers has just stored settings of its own, so they are read again here. A copy taken
    // before that call would bring the dismissal back.
    model_.setSettings(askedFor(model_.settings(), need));
    model_.updateSources();
    model_.services().shell->refreshStatusIcon();
}

void ModelPermissions::dismissPermission(PermissionNeed need) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Only the mark is stored; the helpers that need the permission keep their switches.
    model_.setSettings(dismissed(model_.settings(), need));
    model_.services().shell->refreshStatusIcon();
}

void ModelPermissions::turnOnHelpers(PermissionNeed need) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Helpers are found by the English title, the same words the catalogue uses for their needs.
    model_.services().helpers->turnOnNeeding(englishTitle(need));
    model_.setSettings(undismissed(model_.settings(), need));
}

// Only the location has a settings page on this desktop; the other needs are never refused here.
void ModelPermissions::openPrivacySettings(PermissionNeed need) {
    if (need == PermissionNeed::location) model_.services().shell->openLocationSettings();
}

void ModelPermissions::checkPending() {
    const std::size_t count = pendingPermissions().size();
    // Going from 2 pending to 3 redraws the icon, and 2 again does not. On the first call no count
    // is stored, so even 0 differs and redraws.
    if (pendingCount_ == count) return;
    pendingCount_ = count;
    model_.services().shell->refreshStatusIcon();
}

} // namespace kobble::app
