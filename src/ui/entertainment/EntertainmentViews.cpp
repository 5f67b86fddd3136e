/*
 * Serves the entertainment page by giving the router its two models and its QML view. A show
 * picked in the list goes through the starter to the spoken answers. The sentence that comes back
 * becomes the list model's answer.
 */
#include "ui/entertainment/EntertainmentViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

AnsweredShows::AnsweredShows(app::AppModel& model, const app::Services& services)
    : answers_(model, services, brain::DisplayLocale::current()) {}

std::string AnsweredShows::start(const std::string& id, bool full) {
    // At the pace the show was written for.
    const auto started = answers_.startShow(id, full, 1);
    // A refusal is a sentence too, so the caller has text to show either way.
    return started ? *started : started.error();
}

// The show list keeps a reference to the starter, so the starter is declared, and thus built,
// before it.
EntertainmentViews::EntertainmentViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                                       const app::Services& services, PanelStage& stage)
    : starter_(model, services), entertainment_(model.doors(), household, stage),
      shows_(model.doors().household, starter_) {
    registerWith(router, entertainment_, shows_);
    engineWatch_ = router.inSight().watch([this] { entertainment_.refresh(); });
    model.watchEngine(engineWatch_);
}

void EntertainmentViews::registerWith(WindowRouter& router, EntertainmentModel& entertainment, ShowListModel& shows) {
    router.provide(QStringLiteral("entertainment"), &entertainment);
    router.provide(QStringLiteral("showList"), &shows);
    router.registerView("EntertainmentApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/EntertainmentApp.qml")));
}

} // namespace kobble::ui
