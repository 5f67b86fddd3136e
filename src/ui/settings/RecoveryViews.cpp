#include "ui/settings/RecoveryViews.hpp"

#include "app/model/AppModel.hpp"
#include "persistence/backups/Backups.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/BackupLists.hpp"

namespace kobble::ui {

// Each call reads the model, or the service of it that does the work, anew.
class RecoveryViews::ModelSurroundings final : public RecoverySurroundings {
public:
    ModelSurroundings(const app::AppModel& model, const app::Service<app::FileChooser>& files,
                      const app::Service<app::AppShell>& shell)
        : model_(model), files_(files), shell_(shell) {}

    bool restorePending() const override { return persistence::Backups::hasPendingRestore(); }
    void chooseFile(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) override {
        chooseInDocuments(*files_, ask, std::move(done));
    }
    void openURL(const std::string& url) override { shell_->openURL(url); }

private:
    const app::AppModel& model_;
    const app::Service<app::FileChooser>& files_;
    const app::Service<app::AppShell>& shell_;
};

RecoveryViews::RecoveryViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                             const app::Services& services, app::HouseholdBackups& backups,
                             const std::optional<std::string>& domain)
    : surroundings_(std::make_unique<ModelSurroundings>(model, services.files, services.shell)),
      model_(backups, model.doors().online, household, *surroundings_,
             domain && !domain->empty() ? std::optional("https://" + *domain + "/support") : std::nullopt) {
    registerWith(router, model_);
}

RecoveryViews::~RecoveryViews() = default;

void RecoveryViews::registerWith(WindowRouter& router, RecoveryModel& model) {
    router.provide(QStringLiteral("recoveryModel"), &model);
    router.registerView("StorageRecoveryView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/StorageRecoveryView.qml")));
    router.registerView("BringHouseholdSheet", QUrl(QStringLiteral("qrc:/kobble/qml/settings/BringHouseholdSheet.qml")));
}

} // namespace kobble::ui
