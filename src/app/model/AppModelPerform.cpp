/*
 * Sends household changes through one path: the engine runs the change, and its events and new
 * snapshot come back to be kept, shown and reported. While the saver refuses writes, the change is
 * not started.
 */
#include "app/model/AppModel.hpp"

#include "episodes/engine/HouseholdEngine.hpp"

#include <utility>

namespace kobble::app {

void AppModel::perform(Change change, std::function<void(episodes::EngineEvents)> done) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // A caller that passed done is answered on the refused paths too, with no events.
    auto finish = [done](episodes::EngineEvents events) {
        if (done) done(std::move(events));
    };
    if (saver_.writesRefused()) return finish({});
    engine_.run(std::move(change), [this, finish](episodes::EngineEvents events, Snapshot snapshot) {
        // A store replacement that began meanwhile keeps the views on what it restores.
        if (saver_.writesRefused()) return finish({});
        saver_.changed();
        // Replaced before the stage handles the events, so what reads the engine then finds the
        // new household.
        engine_.replace(std::move(snapshot));
        services_.stage->handle(events);
        finish(std::move(events));
    });
}

void AppModel::act(episodes::EngineInput input) {
    perform([input = std::move(input)](episodes::HouseholdEngine& engine) { return engine.handle(input); });
}

void AppModel::act(brain::BrainInput input) {
    act(episodes::EngineInput(episodes::input::Brain{std::move(input)}));
}

void AppModel::drainBackground() {
    engine_.drain();
    saver_.drain();
}

} // namespace kobble::app
