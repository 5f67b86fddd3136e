/*
 * Turns a pet's menu into rows for display and a matching list of actions. Choosing and dismissing
 * both end in the same one-time close callback, whose presence marks the menu as open.
 */
#include "ui/menus/PlainMenu.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariantMap>

namespace kobble::ui {

PlainMenu::PlainMenu(const scene::PetMenu& menu, std::function<void()> closed, QObject* parent)
    : QObject(parent), title_(QString::fromStdString(menu.petName)), closed_(std::move(closed)) {
    for (const auto& entry : menu.desktopMenu()) {
        rows_.push_back(QVariantMap{{"title", QString::fromStdString(entry.title)},
                                    {"icon", QString::fromStdString(entry.icon)},
                                    {"separator", entry.separator}});
        // Pushed for separators too, so a row's number finds its action at the same index.
        runs_.push_back(entry.run);
    }
}

void PlainMenu::choose(int row) {
    if (!closed_) return;
    // Copied out before dismissing, so the queued call does not depend on this menu still
    // existing.
    std::function<void()> run;
    if (row >= 0 && row < static_cast<int>(runs_.size())) run = runs_[static_cast<std::size_t>(row)];
    dismiss();
    // Not under the popup's own event: the row may open a window or a question of its own.
    if (run) QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(run), Qt::QueuedConnection);
}

void PlainMenu::dismiss() {
    if (!closed_) return;
    // Emptied before the call, so a callback that dismisses again returns at once.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    closed();
}

} // namespace kobble::ui

#include "moc_PlainMenu.cpp"
