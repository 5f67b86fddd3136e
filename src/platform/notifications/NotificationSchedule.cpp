/*
 * Holds reminders in memory and posts them when a single-shot timer fires. On delivery an id moves
 * from waiting_ to shown_, where the server's id is filled in once it answers, so that a
 * withdrawal can close the bubble. Whatever changes waiting_ ends in rearm, which sets the timer
 * for the earliest entry left.
 */
#include "platform/notifications/NotificationSchedule.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kobble::platform {

namespace {
constexpr double minimumLead = 1;
// QTimer counts in int milliseconds: a far reminder wakes up once a day and looks again.
constexpr double longestWait = 86400;
} // namespace

NotificationSchedule::NotificationSchedule(Notifications& notifications, std::function<core::Date()> now)
    : notifications_(notifications), now_(std::move(now)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { deliverDue(); });
}

void NotificationSchedule::schedule(const std::string& id, std::string_view title, std::string_view body,
                                    core::Date at) {
    // A refused time returns before anything is touched, so an entry already waiting under this id
    // keeps its old text and time.
    if (!std::isfinite(at.secondsSince1970) || at.since(now_()) <= minimumLead) return;
    waiting_[id] = Waiting{std::string(title), std::string(body), at};
    rearm();
}

void NotificationSchedule::withdraw(const std::string& id) {
    waiting_.erase(id);
    if (const auto shown = shown_.find(id); shown != shown_.end()) {
        // With no server id yet there is nothing to close; erasing the record is enough, because
        // the late answer then finds it missing and closes the bubble itself.
        if (shown->second) notifications_.close(*shown->second);
        shown_.erase(shown);
    }
    rearm();
}

void NotificationSchedule::deliverDue() {
    const core::Date now = now_();
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->second.at.secondsSince1970 > now.secondsSince1970) {
            ++it;
            continue;
        }
        // Recorded before posting, so the answer finds the id; the empty value means the server
        // has not answered yet.
        shown_[it->first] = std::nullopt;
        notifications_.post(it->second.title, it->second.body, Notifications::Sound::standard,
                            [this, alive = std::weak_ptr<char>(alive_), id = it->first](uint serverId) {
                                if (alive.expired()) return;
                                const auto shown = shown_.find(id);
                                // Withdrawn before the server answered: off the screen at once.
                                if (shown == shown_.end()) return notifications_.close(serverId);
                                shown->second = serverId;
                            });
        it = waiting_.erase(it);
    }
    rearm();
}

std::vector<std::string> NotificationSchedule::waiting() const {
    std::vector<std::string> ids;
    for (const auto& entry : waiting_) ids.push_back(entry.first);
    return ids;
}

std::optional<core::Date> NotificationSchedule::nextDue() const {
    if (waiting_.empty()) return std::nullopt;
    return std::ranges::min_element(waiting_, {}, [](const auto& entry) { return entry.second.at.secondsSince1970; })
        ->second.at;
}

void NotificationSchedule::rearm() {
    const auto due = nextDue();
    if (!due) return timer_.stop();
    // An overdue entry gives 0 and fires on the next turn of the event loop. One three days off
    // gives 86400 seconds; deliverDue then finds nothing due and arms the timer again.
    const double seconds = std::clamp(due->since(now_()), 0.0, longestWait);
    // Rounded up, so 1.2345 s waits 1235 ms: rounding down could wake just before the due time and
    // find nothing to show.
    timer_.start(std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000))));
}

} // namespace kobble::platform
