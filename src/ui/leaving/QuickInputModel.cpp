#include "ui/leaving/QuickInputModel.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

namespace kobble::ui {

QuickInputModel::QuickInputModel(const app::Doors& doors, app::Helpers& helpers, QObject* parent)
    : QObject(parent), windows_(doors.windows), helpers_(helpers) {}

QString QuickInputModel::text(const QString& english) const { return qUtf8(content::L(stdUtf8(english))); }

void QuickInputModel::submit(const QString& task) {
    // As typed, the helpers naming an empty task; no minutes: the focus helper's length.
    helpers_.startFocus(stdUtf8(task), 0);
    windows_.close(window);
}

} // namespace kobble::ui
