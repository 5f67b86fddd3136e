#pragma once

#include "app/model/BrainActor.hpp"
#include "core/executors/MainQueue.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "core/watch/Watchers.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <memory>

namespace kobble::app {

// The household engine as the model holds it: the snapshot every view reads, the watchers told
// when it is replaced, and the brain thread that works on its own copy. It lives on the main
// thread.
class ModelEngine {
public:
    using Snapshot = BrainActor::Snapshot;
    using Change = BrainActor::Change;
    using Done = BrainActor::Done;

    explicit ModelEngine(core::MainQueue& main) : main_(main) {}
    ~ModelEngine();
    ModelEngine(const ModelEngine&) = delete;
    ModelEngine& operator=(const ModelEngine&) = delete;

    // The engine the views read from now on and the brain thread works on; none is told.
    void start(episodes::HouseholdEngine engine);
    // Runs the change on the brain thread, then `done` with its events and the new copy on the main
    // queue; a `done` that comes back after this is stopped or gone is dropped.
    void run(Change change, Done done);
    // The views read this copy from now on; the watchers are told.
    void replace(Snapshot snapshot);
    const Snapshot& snapshot() const { return snapshot_; }
    // Told on the main thread after each new copy; a watcher that is gone is dropped.
    void watch(const core::Watch& watcher);
    // Waits until every change posted so far has run.
    void drain();
    // Finishes the changes under way; none is run or comes back after it.
    void stop();

private:
    core::MainQueue& main_;
    core::ThreadOwner thread_{"ModelEngine"};
    Snapshot snapshot_;
    core::Watchers watchers_;
    std::unique_ptr<BrainActor> brain_;
    // The results of the changes check it, so none reaches an engine stopped or gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
