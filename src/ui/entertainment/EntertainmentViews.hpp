#pragma once

#include "app/shell/SpokenAnswers.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/entertainment/EntertainmentModel.hpp"
#include "ui/entertainment/ShowListModel.hpp"

namespace kobble::app {
class AppModel;
struct Services;
}

namespace kobble::ui {

class WindowRouter;

// The shows put on as the command line puts them, with its answers.
class AnsweredShows final : public ShowStarter {
public:
    AnsweredShows(app::AppModel& model, const app::Services& services);
    std::string start(const std::string& id, bool full) override;

private:
    app::SpokenAnswers answers_;
};

// The panel's entertainment page: its tiles and studio card and its show list on the application
// model, and its QML registered with the router as "EntertainmentApp". Lives as long as the
// router and the model.
class EntertainmentViews {
public:
    // `household` is the windows' household door and `stage` the panel's stage, which outlive the
    // views.
    EntertainmentViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                       const app::Services& services, PanelStage& stage);
    static void registerWith(WindowRouter& router, EntertainmentModel& entertainment, ShowListModel& shows);

private:
    AnsweredShows starter_;
    EntertainmentModel entertainment_;
    ShowListModel shows_;
    // A new copy of the household may change the pets out.
    core::Watch engineWatch_;
};

} // namespace kobble::ui
