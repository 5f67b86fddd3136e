#include "app/services/Services.hpp"

#include "app/services/AppShell.hpp"
#include "app/services/Backups.hpp"
#include "app/services/Cases.hpp"
#include "app/services/ContentPacks.hpp"
#include "app/services/Deliveries.hpp"
#include "app/services/Dialogue.hpp"
#include "app/services/FileChooser.hpp"
#include "app/services/Friends.hpp"
#include "app/services/GroupLife.hpp"
#include "app/services/HeldItems.hpp"
#include "app/services/Helpers.hpp"
#include "app/services/HelpersGlue.hpp"
#include "app/services/HouseholdLife.hpp"
#include "app/services/Justice.hpp"
#include "app/services/Opps.hpp"
#include "app/services/Planner.hpp"
#include "app/services/Scores.hpp"
#include "app/services/SignalHub.hpp"
#include "app/services/StageChases.hpp"
#include "app/services/StageExtras.hpp"
#include "app/services/StageGlue.hpp"
#include "app/services/StageOpps.hpp"
#include "app/services/Updater.hpp"
#include "app/services/VersionGate.hpp"
#include "app/services/Views.hpp"
#include "app/services/WindowRouter.hpp"

#include <type_traits>

namespace kobble::app {

template <class T>
std::shared_ptr<T> doNothing() {
    static_assert(!std::is_abstract_v<T>,
                  "a service's interface is its own do-nothing object: no pure virtuals");
    return std::make_shared<T>();
}

// Each interface's destructor is its key function: its vtable and its do-nothing bodies are
// emitted here once, not in every unit that composes the model. Its do-nothing object is made
// here too. One line per service of the list.
#define KOBBLE_SERVICE(T)                                                                                    \
    T::~T() = default;                                                                                       \
    template std::shared_ptr<T> doNothing<T>();

KOBBLE_SERVICE(SignalHub)
KOBBLE_SERVICE(StageGlue)
KOBBLE_SERVICE(Helpers)
KOBBLE_SERVICE(HouseholdLife)
KOBBLE_SERVICE(Dialogue)
KOBBLE_SERVICE(Friends)
KOBBLE_SERVICE(Deliveries)
KOBBLE_SERVICE(Backups)
KOBBLE_SERVICE(VersionGate)
KOBBLE_SERVICE(Updater)
KOBBLE_SERVICE(Views)
KOBBLE_SERVICE(HeldItems)
KOBBLE_SERVICE(HelpersGlue)
KOBBLE_SERVICE(WindowRouter)
KOBBLE_SERVICE(Cases)
KOBBLE_SERVICE(Justice)
KOBBLE_SERVICE(AppShell)
KOBBLE_SERVICE(GroupLife)
KOBBLE_SERVICE(Scores)
KOBBLE_SERVICE(Opps)
KOBBLE_SERVICE(StageOpps)
KOBBLE_SERVICE(StageExtras)
KOBBLE_SERVICE(StageChases)
KOBBLE_SERVICE(Planner)
KOBBLE_SERVICE(ContentPacks)
KOBBLE_SERVICE(FileChooser)

#undef KOBBLE_SERVICE

} // namespace kobble::app
