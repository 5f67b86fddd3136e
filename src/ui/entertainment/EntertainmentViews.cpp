#include "ui/entertainment/EntertainmentViews.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

EntertainmentViews::EntertainmentViews(WindowRouter& router, app::AppModel& model,
                                       EntertainmentSurroundings& surroundings)
    : answers_(model, brain::DisplayLocale::current()),
      entertainment_(model.doors(), surroundings),
      shows_({.catalog = [&model]() -> const content::ShowCatalog& { return model.content().shows; },
              .start = [this, &model](const std::string& id) {
                  // At the length the user chose for show nights, at the pace it was written for.
                  const bool full = model.settings().showLength == app::AppSettings::ShowLength::full;
                  const auto started = answers_.startShow(id, full, 1);
                  return started ? *started : started.error();
              }}) {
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
