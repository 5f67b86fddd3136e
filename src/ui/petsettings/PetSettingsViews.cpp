#include "ui/petsettings/PetSettingsViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

// Each call asks the model for its household life anew.
class PetSettingsViews::ModelSurroundings final : public PetSettingsSurroundings {
public:
    explicit ModelSurroundings(app::AppModel& model) : model_(model) {}

    void setComfortPet(const std::optional<core::Uuid>& pet) override { life().setComfortPet(pet); }
    void setComfortDrama(brain::ComfortDrama drama) override { life().setComfortDrama(drama); }
    std::expected<void, std::string> clearMoodTaps() override { return life().clearMoodTaps(); }

private:
    app::HouseholdLife& life() { return *model_.services().life; }

    app::AppModel& model_;
};

PetSettingsViews::PetSettingsViews(WindowRouter& router, app::AppModel& model)
    : surroundings_(std::make_unique<ModelSurroundings>(model)), model_(model.doors(), *surroundings_) {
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
