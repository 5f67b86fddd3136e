#pragma once

#include "stage/desktop/StageClock.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kobble::stage {

// Calls on the stage clock on behalf of the one object that holds this as a member: a call still
// pending when its owner has gone, or the stage it plays on, does nothing. Calls run as the clock
// runs them, in the order they fall due (those due together in the order asked), on the main
// thread. Calls are never taken back from the clock; one that finds its owner gone just returns.
class Later {
public:
    // Whether the owner and its stage are still there, for a call handed out earlier.
    class Alive {
    public:
        explicit operator bool() const { return !owner_.expired() && (!stage_ || !stage_->expired()); }

    private:
        friend class Later;
        Alive(std::weak_ptr<char> owner, std::optional<std::weak_ptr<int>> stage)
            : owner_(std::move(owner)), stage_(std::move(stage)) {}
        std::weak_ptr<char> owner_;
        std::optional<std::weak_ptr<int>> stage_;
    };

    explicit Later(StageClock& clock) : clock_(clock) {}
    // Also does nothing once `stage` (the controller's lifetime) has gone.
    Later(StageClock& clock, std::weak_ptr<int> stage) : clock_(clock), stage_(std::move(stage)) {}
    // A copy would share the owner's lifetime without being part of it.
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;

    // Runs `body` `seconds` from now if the owner is still there.
    void after(double seconds, std::function<void()> body) const;
    // `body` made to do nothing once the owner has gone, for a call handed to someone else to make
    // (a motion's end, a menu's row).
    template <class Body>
    auto guarded(Body body) const {
        return [alive = alive(), body = std::move(body)](auto&&... arguments) {
            if (alive) body(std::forward<decltype(arguments)>(arguments)...);
        };
    }
    // For a handed-out call that still answers once its owner has gone (a menu row's subject, a
    // walk's `done`): it asks this itself.
    Alive alive() const { return Alive(owner_, stage_); }
    // Every call asked so far, pending or handed out, does nothing from now on.
    void cancel() { owner_ = std::make_shared<char>(); }

private:
    StageClock& clock_;
    std::optional<std::weak_ptr<int>> stage_;
    std::shared_ptr<char> owner_ = std::make_shared<char>();
};

} // namespace kobble::stage
