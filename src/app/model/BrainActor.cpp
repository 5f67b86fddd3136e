#include "app/model/BrainActor.hpp"

#include "episodes/engine/HouseholdEngine.hpp"

#include <utility>

namespace kobble::app {

BrainActor::BrainActor(episodes::HouseholdEngine engine, core::MainQueue& main)
    : engine_(std::make_unique<episodes::HouseholdEngine>(std::move(engine))), main_(main) {}

// The queue is the last member, so it finishes its work before the engine goes.
BrainActor::~BrainActor() = default;

void BrainActor::run(Change change, Done done) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    queue_.post([this, change = std::move(change), done = std::move(done)]() mutable {
        auto events = change(*engine_);
        // The one copy per change: made here, off the main thread, and shared from then on.
        auto snapshot = std::make_shared<const episodes::HouseholdEngine>(*engine_);
        // The owner goes along by value: the actor may be gone when the main queue runs this.
        main_.post([owner = thread_, done = std::move(done), events = std::move(events),
                    snapshot = std::move(snapshot)]() mutable {
            owner.check("done");
            done(std::move(events), std::move(snapshot));
        });
    });
}

} // namespace kobble::app
