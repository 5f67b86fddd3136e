#pragma once

#include "protocol/status/LookRevocations.hpp"
#include "protocol/status/ServiceSwitches.hpp"
#include "protocol/status/Verdict.hpp"

#include <functional>

namespace kobble::app {

using VersionVerdict = protocol::Verdict;
using ServiceSwitches = protocol::ServiceSwitches;
using LookRevocations = protocol::LookRevocations;

// The service's word on this version, its switches and its withdrawn look-around keys, from the
// last signed status that verified. Without a configured service every version is allowed, no
// switch is set and no key is withdrawn.
class ServiceVerdicts {
public:
    virtual ~ServiceVerdicts();
    // The verdict of the kept policy, without the network; allowed when none is kept.
    virtual VersionVerdict cachedVerdict() const { return VersionVerdict::allowed(); }
    // The kept switches; empty when none are kept.
    virtual ServiceSwitches cachedSwitches() const { return {}; }
    // The kept look-around revocations; empty when none are kept.
    virtual LookRevocations cachedLookRevoked() const { return {}; }
    // Asks the service for its status, keeps what verifies and calls `done` on the main thread
    // with the verdict: the kept one when no answer came. Allowed at once without a service.
    virtual void check(std::function<void(VersionVerdict)> done) { done(VersionVerdict::allowed()); }
};

} // namespace kobble::app
