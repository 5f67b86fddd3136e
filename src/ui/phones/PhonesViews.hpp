#pragma once

#include "ui/phones/PhonePictures.hpp"
#include "ui/phones/PhonesModel.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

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
    PhonesModel model_;
    // Every new copy of the household, and every change of the settings, redraws the open window.
    std::shared_ptr<const std::function<void()>> watch_;
};

PhonesModel::Port phonesPortOf(app::AppModel& model, std::function<bool()> reduceMotion);
PhonePictures::Find phonePicturesOf(const app::AppModel& model);

} // namespace kobble::ui
