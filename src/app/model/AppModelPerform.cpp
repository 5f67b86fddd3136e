#include "app/model/AppModel.hpp"

#include "episodes/engine/HouseholdEngine.hpp"

#include <utility>

namespace kobble::app {

void AppModel::perform(Change change, std::function<void(episodes::EngineEvents)> done) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    auto finish = [done](episodes::EngineEvents events) {
        if (done) done(std::move(events));
    };
    if (saver_.writesRefused()) return finish({});
    std::weak_ptr<char> alive = alive_;
    brain_->run(std::move(change), [this, alive, finish](episodes::EngineEvents events, Snapshot snapshot) {
        if (alive.expired()) return;
        // A store replacement that began meanwhile keeps the views on what it restores.
        if (saver_.writesRefused()) return finish({});
        replaceEngine(std::move(snapshot));
        services_.stage->handle(events);
        finish(std::move(events));
    });
}

void AppModel::replaceEngine(Snapshot snapshot) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    engine_ = std::move(snapshot);
    saver_.changed();
    engineWatchers_.tell();
}

void AppModel::watchEngine(const core::Watch& watcher) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    engineWatchers_.watch(watcher);
}

void AppModel::act(episodes::EngineInput input) {
    perform([input = std::move(input)](episodes::HouseholdEngine& engine) { return engine.handle(input); });
}

void AppModel::act(brain::BrainInput input) {
    act(episodes::EngineInput(episodes::input::Brain{std::move(input)}));
}

void AppModel::drainBackground() {
    brain_->drain();
    saver_.drain();
}

} // namespace kobble::app
