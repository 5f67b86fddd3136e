#include "app/services/Services.hpp"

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

KOBBLE_SERVICE(SignalSources)
KOBBLE_SERVICE(StageGlue)
KOBBLE_SERVICE(Cast)
KOBBLE_SERVICE(Helpers)
KOBBLE_SERVICE(HouseholdLife)
KOBBLE_SERVICE(Dialogue)
KOBBLE_SERVICE(Friends)
KOBBLE_SERVICE(LanMode)
KOBBLE_SERVICE(LookAround)
KOBBLE_SERVICE(Deliveries)
KOBBLE_SERVICE(ServiceVerdicts)
KOBBLE_SERVICE(Views)
KOBBLE_SERVICE(HeldItems)
KOBBLE_SERVICE(HelpersGlue)
KOBBLE_SERVICE(Cases)
KOBBLE_SERVICE(AppShell)
KOBBLE_SERVICE(GroupLife)
KOBBLE_SERVICE(Scores)
KOBBLE_SERVICE(Planner)
KOBBLE_SERVICE(FileChooser)
KOBBLE_SERVICE(MailComposer)
KOBBLE_SERVICE(PetSounds)

#undef KOBBLE_SERVICE

// The hooks are the stage's own registry, whose slots already do nothing until a feature fills them.
template std::shared_ptr<stage::StageHooks> doNothing<stage::StageHooks>();
// A door nobody registered an opener on opens nothing.
template std::shared_ptr<WindowDoor> doNothing<WindowDoor>();

} // namespace kobble::app
