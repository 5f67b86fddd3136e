#pragma once

#include "core/Uuid.hpp"
#include "episodes/engine/EngineEvent.hpp"

#include <string_view>

namespace kobble::app {

// Between the household engine and the desktop: turns engine events into speech, effects and
// windows, and lets a pet say a line. Not built yet: nothing is shown or said.
class StageGlue {
public:
    virtual ~StageGlue() = default;
    virtual void handle(const episodes::EngineEvents& /*events*/) {}
    virtual void speak(const core::Uuid& /*pet*/, std::string_view /*lineKey*/) {}
    virtual bool stageHidden() const { return false; }
};

} // namespace kobble::app
