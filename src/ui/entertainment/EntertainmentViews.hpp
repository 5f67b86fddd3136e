#pragma once

#include "app/shell/SpokenAnswers.hpp"
#include "ui/entertainment/ShowListModel.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The panel's entertainment page: its show list on the application model, and its QML registered
// with the router as "EntertainmentApp". Lives as long as the router and the model.
class EntertainmentViews {
public:
    EntertainmentViews(WindowRouter& router, app::AppModel& model);
    static void registerWith(WindowRouter& router, ShowListModel& shows);

private:
    app::SpokenAnswers answers_;
    ShowListModel shows_;
};

} // namespace kobble::ui
