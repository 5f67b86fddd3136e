#pragma once

#include "ui/kit/ActionOutcome.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::ui {

// Runs one user action at a time and keeps its outcome for the views: "working" at least
// `minimumWorking` long so it is seen, a success until `successHold` has passed, an unsure
// result or a failure until the user closes it; the last action can be run again. Several
// buttons may share a runner and tell their runs apart by a source label. Main thread only; time
// is the continuous clock it is given.
class OutcomeFeedback {
public:
    // The action reports its one result through `done`, now or later.
    using Done = std::function<void(ActionOutcome)>;
    using Work = std::function<void(Done done)>;
    struct Clock {
        std::function<double()> now; // seconds, monotonic
        // Runs `job` `seconds` from now; the answer cancels it.
        std::function<std::function<void()>(double seconds, std::function<void()> job)> later;
    };

    explicit OutcomeFeedback(Clock clock);
    ~OutcomeFeedback();
    OutcomeFeedback(const OutcomeFeedback&) = delete;
    OutcomeFeedback& operator=(const OutcomeFeedback&) = delete;

    const std::optional<ActionOutcome>& outcome() const { return outcome_; }
    const std::optional<std::string>& source() const { return source_; }
    // The owner may show an outcome it got otherwise, or clear it.
    void setOutcome(std::optional<ActionOutcome> outcome);
    // A finished outcome is told anew under `title` (whom it names became known by another name);
    // a success still goes when its hold ends.
    void retitle(std::string title);
    // Called whenever the outcome or the source changes.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

    double successHold = 4;
    double minimumWorking = 0.45;

    // Starts `work` unless a run is under way (then only that run's outcome is answered).
    ActionOutcome run(std::optional<std::string> source, Work work);
    // Runs the last action again, unless there is none or a run is under way.
    void retry();
    // The line's close: the outcome and its source go.
    void close();

    // What a button of this runner shows: the outcome when the last run was its own.
    std::optional<ActionOutcome> outcomeFor(const std::optional<std::string>& source) const;
    bool working() const { return outcome_ && !outcome_->finished(); }

private:
    void finish(ActionOutcome result, double started);
    // Shows the result; a success is cleared after its hold.
    void settle(ActionOutcome result);
    void show(std::optional<ActionOutcome> outcome, std::optional<std::string> source);
    void cancelClearing();

    Clock clock_;
    std::optional<ActionOutcome> outcome_;
    std::optional<std::string> source_;
    std::function<void()> changed_;
    std::function<void()> cancelClearing_;
    // Counts the outcomes shown, so a success's clearing knows whether its own is still up.
    std::uint64_t shown_ = 0;
    std::optional<std::pair<std::optional<std::string>, Work>> last_;
    // Answers that come after the runner is gone find it expired.
    std::shared_ptr<OutcomeFeedback*> self_;
};

} // namespace kobble::ui
