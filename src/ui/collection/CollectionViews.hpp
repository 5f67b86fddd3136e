#pragma once

#include "ui/collection/CollectionModel.hpp"
#include "ui/collection/CollectionSurroundings.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The collection page's surroundings over the application model and the router.
class ModelCollection final : public CollectionSurroundings {
public:
    ModelCollection(const app::AppModel& model, WindowRouter& router) : model_(model), router_(router) {}

    render::PetLook look(const brain::Pet& pet) const override;
    void showWardrobe(const std::optional<core::Uuid>& pet) override;

private:
    const app::AppModel& model_;
    WindowRouter& router_;
};

// The panel's collection page: its view model on the application model, its portraits, and its
// QML registered with the router as "CollectionApp". Lives as long as the router and the model.
class CollectionViews {
public:
    CollectionViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household);
    CollectionModel& model() { return model_; }
    static void registerWith(WindowRouter& router, CollectionModel& model);

private:
    ModelCollection surroundings_;
    CollectionModel model_;
};

} // namespace kobble::ui
