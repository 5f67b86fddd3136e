#include "app/glue/life/DropIns.hpp"

#include "app/model/AppModel.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

DropIns::Port DropIns::portOf(AppModel& model) {
    return {.rate = [&model] { return model.settings().dropIns; },
            .idleSeconds = [&model] { return model.services().hub->snapshot().idleSeconds; },
            .busy =
                [&model] {
                    return model.screenLocked() || model.blocked(model.services().hub->snapshot()) ||
                           model.gentleDayOn();
                },
            .speak = [&model](const core::Uuid& pet,
                              std::string_view key) { model.services().stage->speak(pet, key); },
            .perform =
                [&model](BrainActor::Change change, std::function<void(episodes::EngineEvents)> done) {
                    model.perform(std::move(change), std::move(done));
                },
            .deliverCard =
                [&model](const helpers::HelperAlert& alert, const core::Uuid& pet,
                         const std::optional<std::string>& line) {
                    model.services().helpersGlue->deliverPetCard(alert, pet, line);
                }};
}

} // namespace kobble::app
