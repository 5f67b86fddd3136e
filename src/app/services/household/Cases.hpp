#pragma once

#include "brain/mind/reports/TimeOut.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::brain {
struct PetCase;
}

namespace kobble::app {

// Cases and time-outs on the stage. Without them (offstage) letting a pet out does nothing and
// nothing is announced.
class Cases {
public:
    virtual ~Cases();
    virtual void letOut(const core::Uuid& /*pet*/) {}
    virtual void announceCase(const brain::PetCase&) {}
    virtual void timeOutEnded(const brain::TimeOut&, brain::TimeOutEnd, const std::optional<core::Uuid>& /*by*/) {}
    virtual void chaosChanged(int /*level*/, int /*from*/) {}
    // The label of the action that ends the time-out early, e.g. "Let Miso out of time-out".
    static std::string letOutLabel(const brain::TimeOut& timeOut, const std::string& name);
};

} // namespace kobble::app
