#include "ui/leaving/QuickInputModel.hpp"

#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

namespace kobble::ui {

QString QuickInputModel::text(const QString& english) const { return qUtf8(content::L(stdUtf8(english))); }

void QuickInputModel::submit(const QString& task) {
    port_.startFocus(stdUtf8(task));
    port_.close();
}

} // namespace kobble::ui
