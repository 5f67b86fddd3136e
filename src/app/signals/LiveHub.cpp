#include "app/signals/LiveHub.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SignalSource.hpp"

#include <chrono>
#include <utility>

namespace kobble::app {

LiveHub::LiveHub(std::vector<std::shared_ptr<signals::SignalSource>> sources,
                 std::unique_ptr<signals::Scheduler> scheduler)
    : scheduler_(std::move(scheduler)), hub_(std::move(sources), *scheduler_) {}

LiveHub::~LiveHub() {
    // Streams first: no arrival reaches a scheduler that is going.
    events_.reset();
    changes_.reset();
}

void LiveHub::emitWake() { hub_.emit(signals::event::Wake{}); }

void LiveHub::emit(const signals::SayRequest& request) { hub_.emit(signals::event::Say{request}); }

void LiveHub::emit(const signals::CommandFinished& finished) { hub_.emit(signals::event::CommandFinished{finished}); }

void LiveHub::emit(const signals::AgentUpdate& update) { hub_.emit(signals::event::Agent{update}); }

void LiveHub::listen(std::function<void()> changed) {
    listener_ = std::make_shared<std::function<void()>>(std::move(changed));
    // Arrivals come on a source's thread or the scheduler's: the listener hears on the scheduler's.
    const auto hop = [scheduler = scheduler_.get(), weak = std::weak_ptr(listener_)] {
        scheduler->runAfter(std::chrono::milliseconds(0), [weak] {
            if (const auto listener = weak.lock()) (*listener)();
        });
    };
    // The stream only rings: the listener reads the snapshot afresh, and the stream keeps one.
    changes_ = hub_.changes();
    changes_->onArrival(hop);
    events_ = hub_.events();
    events_->onArrival(hop);
}

std::vector<signals::SignalEvent> LiveHub::takeEvents() {
    return events_ ? events_->takeAll() : std::vector<signals::SignalEvent>{};
}

} // namespace kobble::app
