#pragma once

#include "core/time/Date.hpp"
#include "platform/notifications/Notifications.hpp"

#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// Notifications shown later, by the caller's id: reminders at their due time, with the desktop's
// sound. The notification server keeps nothing for later, so the running app holds them; one timer
// waits for the earliest. A withdrawn id is dropped while it waits and taken off the screen once it
// shows.
class NotificationSchedule {
public:
    NotificationSchedule(Notifications& notifications, std::function<core::Date()> now);

    // Nothing at all when `at` is not more than a second away. An id already waiting is replaced.
    void schedule(const std::string& id, std::string_view title, std::string_view body, core::Date at);
    void withdraw(const std::string& id);
    // Shows what is due now; the timer calls it.
    void deliverDue();

    std::vector<std::string> waiting() const;
    // When the timer fires next; none while nothing waits.
    std::optional<core::Date> nextDue() const;

private:
    struct Waiting {
        std::string title;
        std::string body;
        core::Date at;
    };
    void rearm();

    Notifications& notifications_;
    std::function<core::Date()> now_;
    std::map<std::string, Waiting> waiting_;
    // Shown notifications by id, with the server's id once it answered, for withdrawing them.
    std::map<std::string, std::optional<uint>> shown_;
    // Server answers that come after the schedule is gone find it expired.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    QTimer timer_;
};

} // namespace kobble::platform
