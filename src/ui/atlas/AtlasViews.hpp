#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/atlas/AtlasModel.hpp"
#include "ui/atlas/scenery/AtlasMapContext.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The atlas page in the panel and its window: the view model on the friends' apps' surroundings,
// which outlive it, and its QML registered with the router as "AtlasApp", with the painted map its
// page shows (`fonts` for the map's names). Lives as long as the router and the model.
class AtlasViews {
public:
    // `lowPower` tells whether the computer saves power.
    AtlasViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
               FriendsAppsSurroundings& surroundings, std::shared_ptr<const render::FontLibrary> fonts,
               std::function<bool()> lowPower = {});
    AtlasModel& model() { return model_; }
    static void registerWith(WindowRouter& router, AtlasModel& model);

private:
    AtlasModel model_;
    AtlasMapContext map_;
    // A new copy of the household, a change of the friends service's list or of the settings
    // redraws the open page.
    core::Watch watch_;
};

} // namespace kobble::ui
