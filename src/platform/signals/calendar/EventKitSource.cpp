/*
 * Publishes events and reminders from one lazily opened EdsCalendar, which belongs to the queue.
 * Start, the repeating tick, change notices and a changed look-ahead all end in refresh(), which
 * renews the watch, reads both windows and replaces each list whole. Calls from other threads
 * either wait for the queue through onQueue or, as addReminder does, post and return. The settings
 * are shared between threads under configLock_, and tickets tie queued work to the start it
 * belongs to.
 */
#include "platform/signals/calendar/EventKitSource.hpp"

#include "core/Log.hpp"
#include "core/time/Calendar.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/calendar/VideoLink.hpp"

#include <future>
#include <string>
#include <utility>

namespace kobble::platform {
namespace {

signals::CalendarEvent calendarEvent(EdsEvent e) {
    const core::Date start = core::Date::fromSeconds(static_cast<double>(e.start));
    // Copies, because location is moved into the result further down while the link search needs
    // it here.
    const std::optional<std::string> texts[] = {e.url, e.location, e.notes};
    auto videoURL = signals::VideoLink::find(texts);
    // Occurrences of a repeating event share an itemId, so the start time is added to tell them
    // apart: item "a" starting at 1700000000 becomes "a@1700000000".
    return {.id = e.itemId + "@" + std::to_string(e.start),
            .title = e.title.value_or("Event"),
            .start = start,
            .end = core::Date::fromSeconds(static_cast<double>(e.end)),
            .isAllDay = e.allDay,
            .isFree = e.free,
            .declined = e.declined,
            .notAnswered = e.notAnswered,
            .calendarID = std::move(e.calendarId),
            .calendarTitle = std::move(e.calendarTitle),
            .location = std::move(e.location),
            .videoURL = std::move(videoURL)};
}

signals::ReminderItem reminderItem(EdsTask t) {
    return {.id = std::move(t.itemId),
            .title = t.title.value_or("Reminder"),
            .due = core::Date::fromSeconds(static_cast<double>(t.due)),
            .listID = std::move(t.listId),
            .listTitle = std::move(t.listTitle)};
}

} // namespace

EventKitSource::EventKitSource(TimerClock& timers, Open open, Clock clock)
    : open_(std::move(open)), clock_(std::move(clock)), loop_("calendar", timers) {}

EventKitSource::~EventKitSource() { stop(); }

signals::SignalKinds EventKitSource::kinds() const {
    return {signals::SignalKind::calendar, signals::SignalKind::reminders};
}

void EventKitSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        std::lock_guard guard(configLock_);
        config_ = config;
    }
    refreshWaiting_ = false;
    const auto ticket = loop_.start(std::move(hub), rereadEvery, [this](SourceLoop::Ticket t) { refresh(t); },
                                    SourceLoop::FirstTick::afterOneInterval);
    ticket_ = ticket;
    // The first tick comes only after a full interval, so this job does the first read. It writes
    // the access answer before refresh(), which returns without writing anything when EDS cannot
    // be reached.
    loop_.post(ticket, [this](SourceLoop::Ticket t) {
        const auto access = calendar() ? signals::PermissionStatus::granted : signals::PermissionStatus::denied;
        loop_.run().update(t, [access](signals::SignalSnapshot& s) {
            s.calendarAccess = access;
            s.remindersAccess = access;
        });
        refresh(t);
    });
}

void EventKitSource::stop() {
    loop_.stop();
    // Closing the calendar ends its views, so EDS stops telling of changes.
    loop_.queue().post([this] { calendar_.reset(); });
}

void EventKitSource::reconfigure(const signals::SourceConfig& config) {
    bool lookAheadChanged = false;
    {
        std::lock_guard guard(configLock_);
        // Compared under the same lock as the assignment and before it, since config_ holds the
        // old value only until then.
        lookAheadChanged = config.lookAhead != config_.lookAhead;
        config_ = config;
    }
    // Of all the settings only the look-ahead matters here.
    if (lookAheadChanged) loop_.post(ticket_, [this](SourceLoop::Ticket t) { refresh(t); });
}

// A failed opening is not remembered, so each later call tries again; a minute's tick is enough to
// pick up an EDS that has started since.
EdsCalendar* EventKitSource::calendar() {
    if (calendar_) return calendar_.get();
    auto opened = open_();
    if (!opened) {
        loop_.sayAbsent("Evolution Data Server cannot be reached: no events or reminders");
        return nullptr;
    }
    calendar_ = *std::move(opened);
    return calendar_.get();
}

void EventKitSource::refresh(SourceLoop::Ticket ticket) {
    EdsCalendar* eds = calendar();
    if (!eds) return;
    // Set before the reads, so a change that arrives while they run queues another refresh.
    // Setting it on each refresh replaces the earlier watch and with it the ticket that one held.
    eds->watch([this, ticket] {
        if (refreshWaiting_.exchange(true)) return;
        loop_.post(ticket, [this](SourceLoop::Ticket t) {
            // Cleared before the read and not after it: a change during the read would otherwise
            // find the flag set and be lost until the next tick.
            refreshWaiting_ = false;
            refresh(t);
        });
    });
    double lookAhead = 0;
    {
        std::lock_guard guard(configLock_);
        lookAhead = config_.lookAhead;
    }
    const core::Date now = clock_();
    // The window opens at midnight and not at now, so what has already ended today is read too.
    // With a look-ahead of 86400 at 15:00, it runs from 00:00 today to 15:00 tomorrow.
    const core::Date from = core::Calendar::current().startOfDay(now);
    std::vector<signals::CalendarEvent> events;
    for (EdsEvent& e : eds->events(static_cast<std::int64_t>(from.secondsSince1970),
                                   static_cast<std::int64_t>(now.adding(lookAhead).secondsSince1970))) {
        events.push_back(calendarEvent(std::move(e)));
    }
    // Written before the tasks are asked for, so a slow task list does not hold the events back.
    loop_.run().update(ticket, [&events](signals::SignalSnapshot& s) { s.events = std::move(events); });

    std::vector<signals::ReminderItem> reminders;
    for (EdsTask& t : eds->tasks(static_cast<std::int64_t>(now.adding(-remindersBack).secondsSince1970),
                                 static_cast<std::int64_t>(now.adding(remindersAhead).secondsSince1970))) {
        reminders.push_back(reminderItem(std::move(t)));
    }
    loop_.run().update(ticket, [&reminders](signals::SignalSnapshot& s) { s.reminders = std::move(reminders); });
}

// Runs work on the queue and blocks until its value is there; an exception thrown by work comes
// out of get() in the caller. A job already on this queue must not call it, as it would wait for
// itself.
template <class T>
T EventKitSource::onQueue(std::function<T()> work) {
    std::packaged_task<T()> task(std::move(work));
    auto result = task.get_future();
    loop_.queue().post([&task] { task(); });
    return result.get();
}

bool EventKitSource::requestAccess() {
    const bool granted = onQueue<bool>([this] { return calendar() != nullptr; });
    const SourceLoop::Ticket ticket = ticket_;
    const auto access = granted ? signals::PermissionStatus::granted : signals::PermissionStatus::denied;
    loop_.run().update(ticket, [access](signals::SignalSnapshot& s) {
        s.calendarAccess = access;
        s.remindersAccess = access;
    });
    if (granted) loop_.post(ticket, [this](SourceLoop::Ticket t) { refresh(t); });
    return granted;
}

std::vector<EdsList> EventKitSource::calendars() {
    // calendar() fills calendar_ when it succeeds, so the member can be used right after the
    // check. Unreachable gives an empty list, the same as having no calendars.
    return onQueue<std::vector<EdsList>>([this] { return calendar() ? calendar_->calendars() : std::vector<EdsList>{}; });
}

std::vector<EdsList> EventKitSource::reminderLists() {
    return onQueue<std::vector<EdsList>>([this] { return calendar() ? calendar_->taskLists() : std::vector<EdsList>{}; });
}

void EventKitSource::addReminder(const std::string& title, core::Date due) {
    // Posted without a ticket, so the copy does not depend on a start being current. Title and due
    // are captured by value because the caller does not wait.
    loop_.queue().post([this, title, due] {
        if (!calendar()) {
            core::log(core::LogLevel::warning, "calendar", "A reminder could not be copied: there is no task list");
            return;
        }
        if (!calendar_->addTask(title, static_cast<std::int64_t>(due.secondsSince1970)))
            core::log(core::LogLevel::warning, "calendar", "A reminder could not be copied: the task list refused it");
    });
}

} // namespace kobble::platform
