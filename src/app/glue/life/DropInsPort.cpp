#include "app/glue/life/DropIns.hpp"

#include "app/model/AppModel.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

DropIns::Port DropIns::portOf(AppModel& model) {
    return {.busy =
                [&model] {
                    return model.screenLocked() || model.blocked(model.services().hub->snapshot()) ||
                           model.gentleDayOn();
                },
            .deliverCard =
                [&model](const helpers::HelperAlert& alert, const core::Uuid& pet,
                         const std::optional<std::string>& line) {
                    model.services().helpersGlue->deliverPetCard(alert, pet, line);
                }};
}

} // namespace kobble::app
