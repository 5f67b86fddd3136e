#pragma once

#include "app/session/SystemEvents.hpp"

#include <functional>
#include <memory>

namespace kobble::app {

class AppModel;

// The model's watch on the computer: the source of the news of sleep, wake, the screen lock, the
// session and the network, observed from the first start of the live parts until this goes, and
// what the model does with each piece of news. Owned by the model, on its thread.
class ModelSystemWatch final : private SystemEventListener {
public:
    // Without a source nothing is watched.
    ModelSystemWatch(AppModel& model, std::shared_ptr<SystemEvents> events)
        : model_(model), events_(std::move(events)) {}
    ~ModelSystemWatch() override;
    ModelSystemWatch(const ModelSystemWatch&) = delete;
    ModelSystemWatch& operator=(const ModelSystemWatch&) = delete;

    // The news comes from now on; a screen already locked counts as locked now.
    void observe();
    // No news from now on.
    void stop();

private:
    void willSleep(std::function<void()> done) override;
    void didWake() override;
    void screenLockChanged(bool locked) override;
    void sessionLeft() override;
    void screensSlept() override;
    void networkChanged(bool up) override;

    AppModel& model_;
    std::shared_ptr<SystemEvents> events_;
};

} // namespace kobble::app
