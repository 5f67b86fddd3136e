#pragma once

#include <QAccessible>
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

} // namespace ViewEnums

// The accessible roles the views give their items, under Qt's names, as the QML type `Role`
// (`Accessible.role: Role.Button`): read on `Accessible`, they index every enumeration of the
// attached type, about 30 KB kept for good.
namespace AccessibleRoles {
Q_NAMESPACE

enum Role {
    NoRole = QAccessible::NoRole,
    AlertMessage = QAccessible::AlertMessage,
    Button = QAccessible::Button,
    ButtonMenu = QAccessible::ButtonMenu,
    CheckBox = QAccessible::CheckBox,
    ComboBox = QAccessible::ComboBox,
    Dialog = QAccessible::Dialog,
    EditableText = QAccessible::EditableText,
    Graphic = QAccessible::Graphic,
    Grouping = QAccessible::Grouping,
    Heading = QAccessible::Heading,
    Indicator = QAccessible::Indicator,
    Link = QAccessible::Link,
    List = QAccessible::List,
    MenuItem = QAccessible::MenuItem,
    PageTab = QAccessible::PageTab,
    PageTabList = QAccessible::PageTabList,
    Pane = QAccessible::Pane,
    PopupMenu = QAccessible::PopupMenu,
    ProgressBar = QAccessible::ProgressBar,
    RadioButton = QAccessible::RadioButton,
    Separator = QAccessible::Separator,
    Slider = QAccessible::Slider,
    SpinBox = QAccessible::SpinBox,
    StaticText = QAccessible::StaticText,
};
Q_ENUM_NS(Role)

} // namespace AccessibleRoles

// Makes `Enums` and `Role` known to QML engines; once for the program, before a view that
// imports them loads.
void registerViewEnums();

} // namespace kobble::ui
