#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/phones/PhonePictures.hpp"
#include "ui/phones/PhonesModel.hpp"

#include <functional>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The phones' pictures of the application model's household.
class ModelPhoneLooks final : public PhoneLooks {
public:
    explicit ModelPhoneLooks(const app::AppModel& model) : model_(model) {}

    std::optional<AvatarPet> selfie(const core::Uuid& post) const override;
    std::optional<render::PetLook> look(const core::Uuid& pet) const override;

private:
    const app::AppModel& model_;
};

// The phone window: its view model on the application model, and its QML registered with the
// router as "PhonesView". Made once the router and the model exist; lives as long as they do.
class PhonesViews {
public:
    // `household` is the windows' household door, which outlives the views.
    PhonesViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household);
    PhonesModel& model() { return model_; }
    // Registers the view, its model and its pictures with `router`; tests do the same.
    // `looks` outlives the router's pictures.
    static void registerWith(WindowRouter& router, PhonesModel& model, const PhoneLooks& looks);

private:
    PhonesModel model_;
    ModelPhoneLooks looks_;
    // Every new copy of the household, and every change of the settings, redraws the open window.
    core::Watch watch_;
};

} // namespace kobble::ui
