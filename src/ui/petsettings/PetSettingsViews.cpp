#include "ui/petsettings/PetSettingsViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

// Each call reaches the household life the model's slot holds then.
class PetSettingsViews::ModelSurroundings final : public PetSettingsSurroundings {
public:
    explicit ModelSurroundings(const app::Service<app::HouseholdLife>& life) : life_(life) {}

    void setComfortPet(const std::optional<core::Uuid>& pet) override { life().setComfortPet(pet); }
    void setComfortDrama(brain::ComfortDrama drama) override { life().setComfortDrama(drama); }
    std::expected<void, std::string> clearMoodTaps() override { return life().clearMoodTaps(); }

private:
    app::HouseholdLife& life() { return *life_; }

    const app::Service<app::HouseholdLife>& life_;
};

PetSettingsViews::PetSettingsViews(WindowRouter& router, app::AppModel& model,
                                   const app::Service<app::HouseholdLife>& life)
    : surroundings_(std::make_unique<ModelSurroundings>(life)), model_(model.doors(), *surroundings_) {
    registerWith(router, model_);
    watch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchSettings(watch_);
    model.watchEngine(watch_);
}

PetSettingsViews::~PetSettingsViews() = default;

void PetSettingsViews::registerWith(WindowRouter& router, PetSettingsModel& model) {
    router.provide(QStringLiteral("petSettings"), &model);
    router.registerView("PetSettingsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/PetSettingsApp.qml")));
}

} // namespace kobble::ui
