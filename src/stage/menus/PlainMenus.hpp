#pragma once

#include "scene/views/menus/PetMenu.hpp"

#include <QPointF>

namespace kobble::stage {

// Menus in the desktop's own plain form. A screen reader cannot read a card drawn in the overlay,
// so while one listens a right click shows the same rows this way instead.
class PlainMenus {
public:
    virtual ~PlainMenus() = default;
    // Whether an assistive technology listens now.
    virtual bool screenReaderActive() const = 0;
    // Pops `menu` up at `at`, in the desktop's space (origin at its top left, y down), as the
    // desktop's own windows are placed; a chosen row runs once the menu has closed.
    virtual void popUp(const scene::PetMenu& menu, QPointF at) = 0;
};

} // namespace kobble::stage
