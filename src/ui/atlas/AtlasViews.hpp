#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/atlas/AtlasModel.hpp"
#include "ui/atlas/AtlasSurroundings.hpp"
#include "ui/atlas/scenery/AtlasMapContext.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
class Friends;
class Vacations;
}

namespace kobble::ui {

class WindowRouter;

// The atlas page over the application model, its friends service (the model's slot, which follows
// the one the program sets), the pets' vacations and the router.
class ModelAtlas final : public AtlasSurroundings {
public:
    ModelAtlas(app::AppModel& model, const app::Service<app::Friends>& friends, app::Vacations& vacations,
               WindowRouter& router);

    std::vector<brain::Pet> vacationReady() const override;
    void send(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
              std::function<void(std::optional<std::string>)> done) override;
    void callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) override;
    void showProfile(const core::Uuid& pet) override;
    void showAtlas(const std::string& selection) override;
    std::vector<friends::Friend> atlasFriends() const override;
    std::vector<friends::Visit> incomingVisits() const override;
    void openFriends() override;

private:
    app::AppModel& model_;
    const app::Service<app::Friends>& friends_;
    app::Vacations& vacations_;
    WindowRouter& router_;
};

// The atlas page in the panel and its window: the view model on the application model, its friends
// service and the pets' vacations, and its QML registered with the router as "AtlasApp", with the painted map its
// page shows (`fonts` for the map's names). Lives as long as the router and the model.
class AtlasViews {
public:
    // `lowPower` tells whether the computer saves power.
    AtlasViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
               const app::Service<app::Friends>& friends, app::Vacations& vacations, std::shared_ptr<const render::FontLibrary> fonts,
               std::function<bool()> lowPower = {});
    AtlasModel& model() { return model_; }
    static void registerWith(WindowRouter& router, AtlasModel& model);

private:
    ModelAtlas surroundings_;
    AtlasModel model_;
    AtlasMapContext map_;
    // A new copy of the household, a change of the friends service's list or of the settings
    // redraws the open page.
    core::Watch watch_;
};

} // namespace kobble::ui
