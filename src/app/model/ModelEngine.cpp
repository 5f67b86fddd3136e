/*
 * Keeps two engines apart: the views read a fixed snapshot while the brain thread changes its own.
 * Work goes out through run and comes back to its done callback, and the views see a result only
 * once replace is called with it.
 */
#include "app/model/ModelEngine.hpp"

#include "episodes/engine/HouseholdEngine.hpp"

#include <utility>

namespace kobble::app {

ModelEngine::~ModelEngine() { stop(); }

void ModelEngine::start(episodes::HouseholdEngine engine) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // The snapshot is copied first, because the next line moves the engine away.
    snapshot_ = std::make_shared<const episodes::HouseholdEngine>(engine);
    brain_ = std::make_unique<BrainActor>(std::move(engine), main_);
}

void ModelEngine::run(Change change, Done done) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Before start and after stop, both the change and its done are dropped.
    if (!brain_) return;
    brain_->run(std::move(change), [alive = std::weak_ptr<char>(alive_), done = std::move(done)](
                                       episodes::EngineEvents events, Snapshot snapshot) {
        if (alive.expired()) return;
        done(std::move(events), std::move(snapshot));
    });
}

void ModelEngine::replace(Snapshot snapshot) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Set before the watchers are told, so they already read the new copy.
    snapshot_ = std::move(snapshot);
    watchers_.tell();
}

void ModelEngine::watch(const core::Watch& watcher) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    watchers_.watch(watcher);
}

void ModelEngine::drain() {
    if (brain_) brain_->drain();
}

// The brain thread finishes its work before the engine it reads goes; what it posted back finds
// the token gone.
void ModelEngine::stop() {
    brain_.reset();
    alive_.reset();
}

} // namespace kobble::app
