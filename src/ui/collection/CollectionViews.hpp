#pragma once

#include "ui/collection/CollectionModel.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The panel's collection page: its view model on the application model, its portraits, and its
// QML registered with the router as "CollectionApp". Lives as long as the router and the model.
class CollectionViews {
public:
    CollectionViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household);
    CollectionModel& model() { return model_; }
    static void registerWith(WindowRouter& router, CollectionModel& model);

private:
    CollectionModel model_;
};

} // namespace kobble::ui
