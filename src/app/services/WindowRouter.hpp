#pragma once

#include "core/Uuid.hpp"

namespace kobble::app {

// Opens and reuses the application's windows. Not built yet: no window opens.
class WindowRouter {
public:
    virtual ~WindowRouter() = default;
    virtual void showProfile(const core::Uuid& /*pet*/) {}
    virtual void showWardrobe(const core::Uuid& /*pet*/) {}
    // The phones window, opened on this pet's phone.
    virtual void showPhones(const core::Uuid& /*startPet*/) {}
};

} // namespace kobble::app
