/*
 * Answers two debug commands about one item that a window shows: its place on the screen and its
 * text. Both take a single word, split it at the slashes and let shownItem find the item; a
 * refusal goes back as the unexpected value, with its reason. Nothing is kept between calls, so
 * each answer holds for that moment only.
 */
#include "ui/router/debug/ItemDebugVerbs.hpp"

#include "ui/router/debug/ShownItems.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <cmath>

namespace kobble::ui {

namespace {

// Whether the item's centre lies inside its window and every clipping item around it (a scrolled
// list's): where a click reaches it.
bool inSight(QQuickItem* item, const QQuickWindow& window) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Scene coordinates start at the window's top left corner: in a window 600 high, an item 20
    // high whose top is at 620 has its centre at 630, so it is refused.
    if (!QRectF(QPointF(), window.size()).contains(centre)) return false;
    for (QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        // The centre is mapped back into each clipping ancestor, since contains() expects that
        // item's own coordinates.
        if (around->clip() && !around->contains(around->mapFromScene(centre))) return false;
    }
    return true;
}

core::debug::DebugAnswer whereItem(const core::debug::DebugWords& words) {
    if (words.size() != 1) return std::unexpected(std::string("Say item NAME, or item NAME/NAME."));
    const QStringList path = QString::fromStdString(words.front()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const auto [item, window] = shownItem(path);
    if (!item) return std::unexpected("Nothing named " + words.front() + " is shown.");
    // The window can be dereferenced here: shownItem sets it whenever it sets the item.
    if (!inSight(item, *window)) return std::unexpected(words.front() + " is out of sight.");
    const QPointF at = item->mapToGlobal(QPointF());
    return std::to_string(std::lround(at.x())) + ' ' + std::to_string(std::lround(at.y())) + ' ' +
           std::to_string(std::lround(item->width())) + ' ' + std::to_string(std::lround(item->height())) +
           (item->hasActiveFocus() ? " focused" : "");
}

// The words a shown item says: its `text`, as drawn.
core::debug::DebugAnswer itemText(const core::debug::DebugWords& words) {
    if (words.size() != 1) return std::unexpected(std::string("Say text NAME, or text NAME/NAME."));
    const QStringList path = QString::fromStdString(words.front()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const auto [item, window] = shownItem(path);
    if (!item) return std::unexpected("Nothing named " + words.front() + " is shown.");
    const QVariant text = item->property("text");
    // Invalid means the item has no such property; an empty text is still valid and answers with
    // an empty string.
    if (!text.isValid()) return std::unexpected(words.front() + " has no text.");
    return text.toString().toStdString();
}

} // namespace

void addItemDebugVerbs(core::debug::DebugVerbs& verbs) {
    verbs.add({"item", "item NAME[/NAME...]   where that shown item of a window is on the screen, and whether it has the keyboard", &whereItem});
    verbs.add({"text", "text NAME[/NAME...]   the text that shown item of a window says", &itemText});
}

} // namespace kobble::ui
