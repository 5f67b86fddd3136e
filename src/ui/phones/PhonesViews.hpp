#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/phones/PhonePictures.hpp"
#include "ui/phones/PhonesModel.hpp"
#include "ui/phones/PhonesSurroundings.hpp"

#include <functional>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The phone window's surroundings in the running program: the system's time and locale, the
// helpers' focus sessions, the desktop's motion setting and the theme's tints.
class ModelPhonesSurroundings final : public PhonesSurroundings {
public:
    // `reduceMotion` asks the desktop.
    ModelPhonesSurroundings(app::AppModel& model, std::function<bool()> reduceMotion)
        : model_(model), reduceMotion_(std::move(reduceMotion)) {}

    core::Date now() const override;
    brain::DisplayLocale locale() const override;
    bool focusing() const override;
    bool reduceMotion() const override;
    render::RGB tint(const brain::Pet& pet) const override;

private:
    app::AppModel& model_;
    std::function<bool()> reduceMotion_;
};

// The phone window: its view model on the application model, and its QML registered with the
// router as "PhonesView". Made once the router and the model exist; lives as long as they do.
class PhonesViews {
public:
    // `reduceMotion` asks the desktop.
    PhonesViews(WindowRouter& router, app::AppModel& model, std::function<bool()> reduceMotion);
    PhonesModel& model() { return model_; }
    // Registers the view, its model and its pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, PhonesModel& model, PhonePictures::Find pictures);

private:
    ModelPhonesSurroundings surroundings_;
    PhonesModel model_;
    // Every new copy of the household, and every change of the settings, redraws the open window.
    core::Watch watch_;
};

PhonePictures::Find phonePicturesOf(const app::AppModel& model);

} // namespace kobble::ui
