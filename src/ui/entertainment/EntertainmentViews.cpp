#include "ui/entertainment/EntertainmentViews.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

EntertainmentViews::EntertainmentViews(WindowRouter& router, app::AppModel& model)
    : answers_(model, brain::DisplayLocale::current()),
      shows_({.catalog = [&model]() -> const content::ShowCatalog& { return model.content().shows; },
              .start = [this, &model](const std::string& id) {
                  // At the length the user chose for show nights, at the pace it was written for.
                  const bool full = model.settings().showLength == app::AppSettings::ShowLength::full;
                  return answers_.startShow(id, full, 1);
              }}) {
    registerWith(router, shows_);
}

void EntertainmentViews::registerWith(WindowRouter& router, ShowListModel& shows) {
    router.provide(QStringLiteral("showList"), &shows);
    router.registerView("EntertainmentApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/EntertainmentApp.qml")));
}

} // namespace kobble::ui
