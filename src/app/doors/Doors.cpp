#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"

namespace kobble::app {

// Each door's destructor is its key function: its vtable is emitted here once.
HouseholdReads::~HouseholdReads() = default;
HouseholdChanges::~HouseholdChanges() = default;
MainTimer::~MainTimer() = default;
HouseholdVoice::~HouseholdVoice() = default;
OnlineState::~OnlineState() = default;
DesktopSituation::~DesktopSituation() = default;

} // namespace kobble::app
