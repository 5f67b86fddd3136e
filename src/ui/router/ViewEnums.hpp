#pragma once

#include <QObject>

namespace kobble::ui {

// The few of Qt's enumerations the views name, under Qt's own names, as the QML type `Enums`
// (`import Kobble.Enums`, then `Enums.Key_Escape`). The views' QML is compiled to bytecode alone,
// so a value named on `Qt` is looked up by name as the view runs, and the engine's first such
// lookup indexes every value of Qt's namespace, about 200 KB kept until the program ends. Looked
// up here, the index holds only these.
namespace ViewEnums {
Q_NAMESPACE

enum CursorShape { ArrowCursor = Qt::ArrowCursor, PointingHandCursor = Qt::PointingHandCursor };
Q_ENUM_NS(CursorShape)

enum MouseButton { LeftButton = Qt::LeftButton, RightButton = Qt::RightButton };
Q_ENUM_NS(MouseButton)

enum FocusPolicy { TabFocus = Qt::TabFocus, ClickFocus = Qt::ClickFocus, StrongFocus = Qt::StrongFocus };
Q_ENUM_NS(FocusPolicy)

enum FocusReason {
    MouseFocusReason = Qt::MouseFocusReason,
    TabFocusReason = Qt::TabFocusReason,
    PopupFocusReason = Qt::PopupFocusReason,
};
Q_ENUM_NS(FocusReason)

enum Key {
    Key_Escape = Qt::Key_Escape,
    Key_Return = Qt::Key_Return,
    Key_Enter = Qt::Key_Enter,
    Key_Space = Qt::Key_Space,
    Key_Left = Qt::Key_Left,
    Key_Up = Qt::Key_Up,
    Key_Right = Qt::Key_Right,
    Key_Down = Qt::Key_Down,
};
Q_ENUM_NS(Key)

enum InputMethodHint { ImhDigitsOnly = Qt::ImhDigitsOnly };
Q_ENUM_NS(InputMethodHint)

enum LayoutDirection { RightToLeft = Qt::RightToLeft };
Q_ENUM_NS(LayoutDirection)

// Makes `Enums` known to QML engines; once for the program, before a view that imports it loads.
void registerType();

} // namespace ViewEnums

} // namespace kobble::ui
