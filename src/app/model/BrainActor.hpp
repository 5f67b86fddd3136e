#pragma once

#include "core/executors/MainQueue.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <functional>
#include <memory>

namespace kobble::app {

// The working household engine on a thread of its own. Changes run there one at a time; each
// hands back the events it caused and an immutable snapshot of the engine, which the main thread
// shares with every view instead of copying.
class BrainActor {
public:
    using Snapshot = std::shared_ptr<const episodes::HouseholdEngine>;
    using Change = std::function<episodes::EngineEvents(episodes::HouseholdEngine&)>;
    using Done = std::function<void(episodes::EngineEvents, Snapshot)>;

    BrainActor(episodes::HouseholdEngine engine, core::MainQueue& main);
    ~BrainActor();

    // Runs the change on the brain thread, then `done` on the main queue.
    void run(Change change, Done done);
    // Waits until every change posted so far has run (its `done` may still wait on the main queue).
    void drain() { queue_.drain(); }

private:
    // Held by pointer so the model's users need not see the brain's whole state; touched only on
    // queue_.
    std::unique_ptr<episodes::HouseholdEngine> engine_;
    core::MainQueue& main_;
    core::ThreadOwner thread_{"BrainActor"}; // the main thread: run() and every `done` check it
    core::SerialQueue queue_{"kobble.brain"};
};

} // namespace kobble::app
