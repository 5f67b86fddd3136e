#pragma once

#include "app/held/HeldItem.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <vector>

namespace kobble::ui {

// What the held item's peek window reads and where its buttons go. Each call is made on the main
// thread and reads anew. The panel's views fill it over the application model and the router
// (`PanelViews`).
class HeldPeekSurroundings {
public:
    virtual ~HeldPeekSurroundings();

    // The items the pets hold now.
    virtual std::vector<app::HeldItem> items() const = 0;
    // The name of the pet that holds an item; empty for one gone.
    virtual std::string petName(const core::Uuid& pet) const = 0;
    virtual void takeBack(const core::Uuid& held) = 0;
    // Closes the peek window.
    virtual void close() = 0;
};

} // namespace kobble::ui
