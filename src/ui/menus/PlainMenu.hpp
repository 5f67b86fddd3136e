#pragma once

#include "scene/views/menus/PetMenu.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

namespace kobble::ui {

// A pet's menu as its plain pop-up shows it: a title, then rows apart by separators, each with
// its text and icon. It is chosen from or dismissed once; later calls do nothing.
class PlainMenu final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    // Each row: {title, icon, separator}.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    // `closed` runs once, when the menu is chosen from or dismissed.
    PlainMenu(const scene::PetMenu& menu, std::function<void()> closed, QObject* parent = nullptr);

    QString title() const { return title_; }
    QVariantList rows() const { return rows_; }
    // Closes the menu, then runs the row's action in a later turn of the event loop, after the
    // menu has gone; a separator or a row out of range only closes it.
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void dismiss();
    bool isClosed() const { return !closed_; }

private:
    QString title_;
    QVariantList rows_;
    std::vector<std::function<void()>> runs_;
    std::function<void()> closed_;
};

} // namespace kobble::ui
