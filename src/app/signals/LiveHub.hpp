#pragma once

#include "app/signals/SignalSources.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/hub/Scheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::signals {
class SignalSource;
}

namespace kobble::app {

// The model's signal sources: the signal layer's hub over running sources. The scheduler both coalesces the hub's
// publications and brings its news to the listener: the program's runs jobs on the main thread,
// a test's when the test says.
class LiveHub : public SignalSources {
public:
    LiveHub(std::vector<std::shared_ptr<signals::SignalSource>> sources,
            std::unique_ptr<signals::Scheduler> scheduler);
    ~LiveHub() override;
    LiveHub(const LiveHub&) = delete;
    LiveHub& operator=(const LiveHub&) = delete;

    SignalSnapshot snapshot() const override { return hub_.snapshot(); }
    void setNeeded(signals::SignalKinds kinds, const signals::SourceConfig& config) override {
        hub_.setNeeded(kinds, config);
    }
    signals::SignalKinds runningKinds() const override { return hub_.runningKinds(); }
    void emitWake() override;
    void emit(const signals::SayRequest& request) override;
    void emit(const signals::CommandFinished& finished) override;
    void emit(const signals::AgentUpdate& update) override;
    bool takesSayRequests() const override { return true; }
    void listen(std::function<void()> changed) override;
    std::vector<signals::SignalEvent> takeEvents() override;
    void update(const signals::SnapshotMutation& mutation) override { hub_.update(mutation); }

    signals::SignalHub& hub() { return hub_; }

private:
    std::unique_ptr<signals::Scheduler> scheduler_;
    signals::SignalHub hub_; // after its scheduler, so it stops its sources first
    std::optional<signals::SignalStream<SignalSnapshot>> changes_;
    std::optional<signals::SignalStream<signals::SignalEvent>> events_;
    // Jobs already on their way hold it weakly: a listener replaced or gone is not called.
    std::shared_ptr<std::function<void()>> listener_;
};

} // namespace kobble::app
