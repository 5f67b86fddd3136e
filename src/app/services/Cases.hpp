#pragma once

#include "brain/mind/reports/TimeOut.hpp"
#include "core/Uuid.hpp"

#include <string>

namespace kobble::app {

// Cases and time-outs on the stage. Not built yet: letting a pet out does nothing.
class Cases {
public:
    virtual ~Cases() = default;
    virtual void letOut(const core::Uuid& /*pet*/) {}
    // The label of the action that ends the time-out early, e.g. "Let Miso out of time-out".
    static std::string letOutLabel(const brain::TimeOut& timeOut, const std::string& name);
};

} // namespace kobble::app
