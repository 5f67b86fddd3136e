#pragma once

#include "signals/SignalKinds.hpp"

#include <string>

namespace kobble::signals {

struct SignalSnapshot;

// What the sources see, for a person to read: the kinds whose sources run, then every field of the
// snapshot as indented JSON.
std::string describeSignals(const SignalSnapshot& snapshot, SignalKinds running);

} // namespace kobble::signals
