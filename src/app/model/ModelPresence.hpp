#pragma once

#include "brain/mind/BrainContext.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <optional>

namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

class AppModel;

// Whether the user sits at the computer, and what the household makes of it: when they were last
// active, the absence under way and the one an episode is still owed for, the screen lock, the
// pet day of the last greeting, the brain's last context and when a pet last brought a helper
// alert. Owned by the model, on its thread.
class ModelPresence {
public:
    ModelPresence(AppModel& model, core::Date now) : model_(model), lastActiveAt_(now) {}

    // Each second: input ends an absence (a pet greets the user back) and plays the episode owed
    // for it once nothing is in the way; a long idle or the lock starts one from the last active
    // second.
    void updateActivity(const signals::SignalSnapshot& snapshot);
    // Once a minute: the brain's activity sample, then the usage's minute.
    void recordActivity(const signals::SignalSnapshot& snapshot);
    // Tells the brain what the user is up to, when that changed.
    void updateBrainContext(const signals::SignalSnapshot& snapshot);
    // A pet greets the user once per pet day, 3 s from now.
    void greet();
    // The user is gone from now on (the computer sleeps); an absence under way keeps its start.
    void left();
    // Unlocking alone ends no absence: the first input after it does.
    void lockChanged(bool locked);
    // The user was last active then: an absence is measured from there.
    void setLastActiveAt(core::Date at) { lastActiveAt_ = at; }
    // An episode is owed for the absence since `from` (the one since the last run).
    void owe(core::Date from) { owedEpisodeFrom_ = from; }
    // A new household: the brain's context is told again at the next look.
    void forgetBrainContext() { lastBrainContext_.reset(); }

    const std::optional<core::Date>& owedEpisodeFrom() const { return owedEpisodeFrom_; }
    const std::optional<core::Date>& awayStart() const { return awayStart_; }
    core::Date lastActiveAt() const { return lastActiveAt_; }
    bool screenLocked() const { return screenLocked_; }
    void setScreenLocked(bool locked) { screenLocked_ = locked; }
    // When a pet last brought a helper alert; the brain's context carries it.
    const std::optional<core::Date>& lastHelperAlertAt() const { return lastHelperAlertAt_; }
    void setLastHelperAlertAt(core::Date at) { lastHelperAlertAt_ = at; }
    const std::optional<int>& greetedToday() const { return greetedToday_; }

private:
    void returned(double seconds);
    void makeEpisode(core::Date awayFrom);
    // A uniform pick from the app's draws.
    std::size_t anyOf(std::size_t count);

    AppModel& model_;
    core::Date lastActiveAt_;
    std::optional<core::Date> awayStart_;
    std::optional<core::Date> owedEpisodeFrom_;
    bool screenLocked_ = false;
    std::optional<brain::BrainContext> lastBrainContext_;
    std::optional<core::Date> lastHelperAlertAt_;
    std::optional<int> greetedToday_; // the pet day of the last greeting
};

} // namespace kobble::app
