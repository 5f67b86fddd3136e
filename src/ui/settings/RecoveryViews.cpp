#include "ui/settings/RecoveryViews.hpp"

#include "app/backups/HouseholdBackups.hpp"
#include "app/model/AppModel.hpp"
#include "persistence/backups/Backups.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/BackupLists.hpp"

namespace kobble::ui {

RecoveryViews::RecoveryViews(WindowRouter& router, app::AppModel& model, app::HouseholdBackups& backups,
                             const std::optional<std::string>& domain)
    : model_(portOf(model, backups, domain)) {
    registerWith(router, model_);
}

void RecoveryViews::registerWith(WindowRouter& router, RecoveryModel& model) {
    router.provide(QStringLiteral("recoveryModel"), &model);
    router.registerView("StorageRecoveryView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/StorageRecoveryView.qml")));
    router.registerView("BringHouseholdSheet", QUrl(QStringLiteral("qrc:/kobble/qml/settings/BringHouseholdSheet.qml")));
}

RecoveryModel::Port RecoveryViews::portOf(app::AppModel& model, app::HouseholdBackups& backups,
                                          const std::optional<std::string>& domain) {
    return {
        .refresh = [&backups] { backups.refreshBackups(); },
        .backups = [&backups] { return backups.backups(); },
        .restore = [&backups](const persistence::BackupFile& backup) { backups.restore(backup); },
        .importHousehold =
            [&backups](const std::filesystem::path& file, RecoveryModel::Answer done) {
                backups.importHousehold(file, std::move(done));
            },
        .keepCurrent = [&backups] { backups.cancelPendingRestore(); },
        .restorePending = [] { return persistence::Backups::hasPendingRestore(); },
        .replacing = [&backups] { return backups.replacementInProgress(); },
        .storageError = [&model] { return model.storageError(); },
        .watch =
            [&backups](std::weak_ptr<const std::function<void()>> watcher) {
                backups.watch(std::move(watcher));
            },
        .cloudStatus = [&backups] { return backups.cloudStatus(); },
        .online = [&model] { return model.isOnline(); },
        .lookInCloud = [&backups] { backups.lookInCloud(); },
        .supportPage =
            domain && !domain->empty() ? std::optional("https://" + *domain + "/support") : std::nullopt,
        .openURL = [&model](const std::string& url) { model.services().shell->openURL(url); },
        .chooseFile = documentsChooser(model),
    };
}

} // namespace kobble::ui
