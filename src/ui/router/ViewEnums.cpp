#include "ui/router/ViewEnums.hpp"

#include <QQmlEngine>

namespace kobble::ui {

void registerViewEnums() {
    static const bool registered = [] {
        const QString why = QStringLiteral("it holds values, not items");
        qmlRegisterUncreatableMetaObject(ViewEnums::staticMetaObject, "Kobble.Enums", 1, 0, "Enums", why);
        qmlRegisterUncreatableMetaObject(AccessibleRoles::staticMetaObject, "Kobble.Enums", 1, 0, "Role", why);
        return true;
    }();
    (void)registered;
}

} // namespace kobble::ui

#include "moc_ViewEnums.cpp"
