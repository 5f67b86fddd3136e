#pragma once

#include "core/time/Date.hpp"
#include "platform/signals/calendar/EdsCalendar.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"
#include "signals/SourceConfig.hpp"

#include <atomic>
#include <mutex>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kobble::platform {

// The calendar and reminders source: the coming events of the user's calendars and the
// incomplete tasks due soon, as Evolution Data Server keeps them, read on "kobble.signals.calendar".
// EDS tells of every change, so it is read again at once on one; a re-read each minute is the
// floor, for a calendar whose backend tells late or not at all, and it moves the window on as the
// day passes: an event added, moved or removed is seen within the minute whatever the view does.
//
// EDS asks the user nothing: a calendar program's data is there to read. So access is "granted"
// when the registry of sources answers on the session bus, and "denied" when it cannot be reached
// (no EDS installed or running), the one way the user can be without it. Tasks and calendars
// share the answer. Nothing is ever "not determined" after a start.
//
// EDS's change signals come on the calendar's own GLib loop (the program's event loop is Qt's,
// not GLib's): the signal only hands a re-read to this source's queue, and every blocking EDS
// call is made from there, never from the main thread.
class EventKitSource final : public signals::SignalSource {
public:
    using Open = std::function<std::expected<std::unique_ptr<EdsCalendar>, EdsCalendar::Error>()>;
    using Clock = std::function<core::Date()>;

    static constexpr double rereadEvery = 60; // seconds
    // Reminders are read from a day back to fifteen ahead, whatever the events' look-ahead.
    static constexpr double remindersBack = 86400;
    static constexpr double remindersAhead = 1'296'000;

    explicit EventKitSource(TimerClock& timers = TimerClock::shared(), Open open = &EdsCalendar::open,
                            Clock clock = &core::Date::now);
    ~EventKitSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;
    void reconfigure(const signals::SourceConfig& config) override;

    // For the application's settings. Each waits for this source's queue.
    // EDS has no access prompt: true when the registry answers, and then it reads again.
    bool requestAccess();
    std::vector<EdsList> calendars();
    std::vector<EdsList> reminderLists();
    // A quick reminder copied into the default task list. It does not wait: opening EDS may
    // take a while, and a copy that fails is only logged.
    void addReminder(const std::string& title, core::Date due);

private:
    void refresh(SourceLoop::Ticket ticket);
    // The open calendar, opened on first use; null where EDS cannot be reached. Queue only.
    EdsCalendar* calendar();
    template <class T>
    T onQueue(std::function<T()> work);

    Open open_;
    Clock clock_;
    std::mutex configLock_;
    signals::SourceConfig config_;
    std::unique_ptr<EdsCalendar> calendar_; // queue only
    std::atomic<bool> refreshWaiting_ = false;
    std::atomic<SourceLoop::Ticket> ticket_ = 0;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
