#pragma once

#include <QQuickWindow>
#include <QStringList>

class QQuickItem;

namespace kobble::ui {

// The shown item whose object names run down `path` (each looked for under the one before it) in
// one of the program's shown windows, and that window; none when no window shows it. The first
// name may be a window's title instead: the path then runs in that window, or names its whole.
struct ShownItem {
    QQuickItem* item = nullptr;
    QQuickWindow* window = nullptr;
};
ShownItem shownItem(const QStringList& path);

} // namespace kobble::ui
