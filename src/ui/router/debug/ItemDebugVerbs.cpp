#include "ui/router/debug/ItemDebugVerbs.hpp"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <cmath>

namespace kobble::ui {

namespace {

QQuickItem* shownItem(QQuickItem* item, const QString& name) {
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = shownItem(child, name)) return found;
    }
    return nullptr;
}

QQuickItem* shownPath(QQuickItem* under, const QStringList& path) {
    for (const QString& name : path) {
        if (!under || !(under = shownItem(under, name))) return nullptr;
    }
    return under;
}

// Whether the item's centre lies inside its window and every clipping item around it (a scrolled
// list's): where a click reaches it.
bool inSight(QQuickItem* item, const QQuickWindow& window) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(), window.size()).contains(centre)) return false;
    for (QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip() && !around->contains(around->mapFromScene(centre))) return false;
    }
    return true;
}

core::debug::DebugAnswer whereItem(const core::debug::DebugWords& words) {
    if (words.size() != 1) return std::unexpected(std::string("Say item NAME, or item NAME/NAME."));
    const QStringList path = QString::fromStdString(words.front()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->isVisible()) continue;
        QQuickItem* item = shownPath(quick->contentItem(), path);
        if (!item) continue;
        if (!inSight(item, *quick)) return std::unexpected(words.front() + " is out of sight.");
        const QPointF at = item->mapToGlobal(QPointF());
        return std::to_string(std::lround(at.x())) + ' ' + std::to_string(std::lround(at.y())) + ' ' +
               std::to_string(std::lround(item->width())) + ' ' + std::to_string(std::lround(item->height()));
    }
    return std::unexpected("Nothing named " + words.front() + " is shown.");
}

} // namespace

void addItemDebugVerbs(core::debug::DebugVerbs& verbs) {
    verbs.add({"item", "item NAME[/NAME...]   where that shown item of a window is on the screen", &whereItem});
}

} // namespace kobble::ui
