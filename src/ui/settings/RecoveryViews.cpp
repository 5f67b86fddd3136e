/*
 * Builds one recovery view model and registers it with the router under a fixed name, together
 * with the two QML windows that share it.
 */
#include "ui/settings/RecoveryViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/router/WindowRouter.hpp"

namespace kobble::ui {

// An empty domain counts as none, leaving the model without a support page; otherwise the page is
// the domain with /support added.
RecoveryViews::RecoveryViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                             app::HouseholdBackups& backups, SettingsSurroundings& surroundings,
                             const std::optional<std::string>& domain)
    : model_(backups, model.doors().online, household, surroundings,
             domain && !domain->empty() ? std::optional("https://" + *domain + "/support") : std::nullopt) {
    registerWith(router, model_);
}

void RecoveryViews::registerWith(WindowRouter& router, RecoveryModel& model) {
    router.provide(QStringLiteral("recoveryModel"), &model);
    router.registerView("StorageRecoveryView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/StorageRecoveryView.qml")));
    router.registerView("BringHouseholdSheet", QUrl(QStringLiteral("qrc:/kobble/qml/settings/BringHouseholdSheet.qml")));
}

} // namespace kobble::ui
