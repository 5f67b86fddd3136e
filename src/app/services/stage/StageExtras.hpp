#pragma once

#include "core/Uuid.hpp"

#include "scene/art/Backdrop.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// Studio mode on the stage: a painted backdrop behind the pets on every screen. Not built yet:
// studio mode never starts, so none runs and there is nothing to end.
class StageExtras {
public:
    virtual ~StageExtras();
    // Starts studio mode, or repaints the running one's backdrop; `then` runs after the countdown.
    virtual void startStudio(scene::Backdrop /*backdrop*/, const std::string& /*hint*/, bool /*countdown*/,
                             std::function<void()> /*then*/) {}
    virtual void endStudio() {}
    // The running studio's backdrop; none while studio mode is off.
    virtual std::optional<scene::Backdrop> studioBackdrop() const { return std::nullopt; }
};

} // namespace kobble::app
