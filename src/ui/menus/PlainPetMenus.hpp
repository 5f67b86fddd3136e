#pragma once

#include "stage/menus/PlainMenus.hpp"
#include "ui/menus/PlainMenu.hpp"

#include <QPointer>

#include <functional>
#include <memory>

class QQuickWindow;

namespace kobble::ui {

class WindowRouter;

// The pets' menus as a plain pop-up window of the desktop, with the roles of a menu and its rows,
// for screen readers: one at a time, walked with the arrow keys, closed by Escape, a choice or a
// click outside it. Main thread only.
class PlainPetMenus final : public stage::PlainMenus {
public:
    // `listening` tells whether an assistive technology listens; Qt's accessibility unless given.
    explicit PlainPetMenus(WindowRouter& router, std::function<bool()> listening = {});
    ~PlainPetMenus() override;
    PlainPetMenus(const PlainPetMenus&) = delete;
    PlainPetMenus& operator=(const PlainPetMenus&) = delete;

    bool screenReaderActive() const override;
    void popUp(const scene::PetMenu& menu, QPointF at) override;

    // The open pop-up and its menu; null when none is open.
    QQuickWindow* window() const { return window_.get(); }
    PlainMenu* menu() const { return menu_; }

private:
    void close();

    WindowRouter& router_;
    std::function<bool()> listening_;
    std::unique_ptr<QQuickWindow> window_;
    QPointer<PlainMenu> menu_;
};

} // namespace kobble::ui
