#pragma once

#include "ui/atlas/AtlasModel.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The atlas page in the panel and its window: the view model on the application model and its
// QML registered with the router as "AtlasApp". Lives as long as the router and the model.
class AtlasViews {
public:
    AtlasViews(WindowRouter& router, app::AppModel& model);
    AtlasModel& model() { return model_; }
    static void registerWith(WindowRouter& router, AtlasModel& model);

private:
    AtlasModel model_;
    // A new copy of the household redraws the open page.
    std::shared_ptr<const std::function<void()>> watch_;
};

AtlasModel::Port atlasPortOf(app::AppModel& model, WindowRouter& router);

} // namespace kobble::ui
