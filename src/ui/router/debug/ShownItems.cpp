/*
 * Finds an item by a path of object names, searching the visible top-level Qt Quick windows in
 * turn until one holds the whole path.
 */
#include "ui/router/debug/ShownItems.hpp"

#include <QGuiApplication>
#include <QQuickItem>

namespace kobble::ui {

namespace {

QQuickItem* shownNamed(QQuickItem* item, const QString& name) {
    // A hidden item ends the search of its branch, so nothing below it is found.
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = shownNamed(child, name)) return found;
    }
    return nullptr;
}

QQuickItem* shownPath(QQuickItem* under, const QStringList& path) {
    for (const QString& name : path) {
        if (!under || !(under = shownNamed(under, name))) return nullptr;
    }
    // With no names left this is the starting item, so a window's title alone yields its content
    // item.
    return under;
}

} // namespace

ShownItem shownItem(const QStringList& path) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->isVisible()) continue;
        // A window may be named by its title first: its own items, or the whole of it.
        const bool titled = !path.isEmpty() && quick->title() == path.front();
        // For a window titled "Settings", "Settings/tabs" looks up only "tabs" in it.
        QQuickItem* item = titled ? shownPath(quick->contentItem(), path.mid(1)) : shownPath(quick->contentItem(), path);
        if (item) return {item, quick};
    }
    return {};
}

} // namespace kobble::ui
