#include "ui/router/ViewEnums.hpp"

#include <QQmlEngine>

namespace kobble::ui::ViewEnums {

void registerType() {
    static const int registered = qmlRegisterUncreatableMetaObject(
        staticMetaObject, "Kobble.Enums", 1, 0, "Enums", QStringLiteral("Enums holds values, not items"));
    (void)registered;
}

} // namespace kobble::ui::ViewEnums

#include "moc_ViewEnums.cpp"
