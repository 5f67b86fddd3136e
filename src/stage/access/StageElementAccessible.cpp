/*
 * Presents a display's pets and other stage elements to Qt's accessibility layer as a flat,
 * two-level tree. The container asks its callback for fresh elements, wraps each in a leaf
 * registered with QAccessible, and keeps only the ids. Counting and hit-testing rebuild that list,
 * while fetching by index and looking up an index use the one already built. A leaf answers from
 * the copy of the element it was given and sends presses and named actions to that element's
 * callbacks.
 */
#include "stage/access/StageElementAccessible.hpp"

#include <QWindow>
#include <algorithm>

namespace kobble::stage {

StageElementAccessible::StageElementAccessible(AccessibleElement element, QAccessibleInterface* parent)
    : element_(std::move(element)), parent_(parent) {}

QWindow* StageElementAccessible::window() const { return parent_ ? parent_->window() : nullptr; }

QString StageElementAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(element_.label);
    case QAccessible::Value:
        return QString::fromStdString(element_.value);
    case QAccessible::Help:
        return QString::fromStdString(element_.help);
    default:
        return {};
    }
}

QRect StageElementAccessible::rect() const { return element_.frame ? element_.frame->toAlignedRect() : QRect(); }

QAccessible::Role StageElementAccessible::role() const {
    switch (element_.role) {
    case AccessibleElement::Role::button:
        return QAccessible::Button;
    case AccessibleElement::Role::notice:
        return QAccessible::Notification;
    case AccessibleElement::Role::image:
        break;
    }
    return QAccessible::Graphic;
}

QAccessible::State StageElementAccessible::state() const {
    QAccessible::State state;
    state.invisible = !element_.frame;
    return state;
}

// The cast shifts the pointer to the second base class; returning plain `this` as void* would hand
// Qt the wrong address.
void* StageElementAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList StageElementAccessible::actionNames() const {
    QStringList names;
    if (element_.press) names << pressAction();
    for (const auto& action : element_.actions)
        names << QString::fromStdString(action.name);
    return names;
}

// Press is matched first, so it wins over a custom action of the same name. An unknown name does
// nothing.
void StageElementAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && element_.press) {
        element_.press();
        return;
    }
    const auto found = std::ranges::find(element_.actions, actionName.toStdString(), &scene::AccessibilityAction::name);
    if (found != element_.actions.end() && found->perform) found->perform();
}

StageViewAccessible::StageViewAccessible(QWindow* window, Elements elements, Frame frame)
    : window_(window), elements_(std::move(elements)), frame_(std::move(frame)) {}

StageViewAccessible::~StageViewAccessible() {
    for (const QAccessible::Id id : children_)
        QAccessible::deleteAccessibleInterface(id);
}

QObject* StageViewAccessible::object() const { return window_; }

QAccessibleInterface* StageViewAccessible::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_->parent()) : nullptr;
}

// QAccessible owns the registered leaves, so dropping one means deleting it by id; interface
// pointers handed out earlier are dead after this.
void StageViewAccessible::refresh() const {
    for (const QAccessible::Id id : children_)
        QAccessible::deleteAccessibleInterface(id);
    children_.clear();
    auto* self = const_cast<StageViewAccessible*>(this);
    for (auto& element : elements_())
        children_.push_back(QAccessible::registerAccessibleInterface(new StageElementAccessible(std::move(element), self)));
}

int StageViewAccessible::childCount() const {
    refresh();
    return static_cast<int>(children_.size());
}

QAccessibleInterface* StageViewAccessible::child(int index) const {
    // Rebuilds only when the list is empty: doing so for every index would delete the siblings a
    // caller has just fetched.
    if (children_.empty()) refresh();
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

// Does not refresh, since that would delete the very child being asked about.
int StageViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* StageViewAccessible::childAt(int x, int y) const {
    refresh();
    // Where elements overlap, the one listed earliest wins.
    for (const QAccessible::Id id : children_) {
        QAccessibleInterface* child = QAccessible::accessibleInterface(id);
        if (child && child->rect().contains(x, y)) return child;
    }
    return nullptr;
}

// The program's own name: what a screen reader says of the layer the pets walk on.
QString StageViewAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? QStringLiteral("Kobble") : QString();
}

} // namespace kobble::stage
