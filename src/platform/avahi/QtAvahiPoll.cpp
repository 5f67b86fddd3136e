/*
 * Implements the table of functions through which Avahi watches sockets and sets timeouts, on Qt's
 * notifiers and timers. Avahi holds each watch or timeout as an opaque pointer; Qt's signals lead
 * to `callWatch` and `callTimeout`, which run Avahi's callback and then finish any freeing that
 * was asked for meanwhile. Qt delivers these signals on the thread where the objects were made, so
 * the functions take no locks.
 */
#include "platform/avahi/QtAvahiPoll.hpp"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <sys/time.h>

// Avahi may free a watch or a timeout from inside its own callback, so each keeps whether it is
// being called; one freed then goes once the callback has returned, its Qt objects, whose signal
// is still being delivered, in a later turn.

struct AvahiWatch {
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;
    AvahiWatchCallback callback = nullptr;
    void* userdata = nullptr;
    int fd = -1;
    // The event being delivered, zero outside a callback; Avahi may ask for it through
    // `watchGetEvents`.
    AvahiWatchEvent happened = AvahiWatchEvent(0);
    bool calling = false;
    bool freed = false;
};

struct AvahiTimeout {
    std::unique_ptr<QTimer> timer;
    AvahiTimeoutCallback callback = nullptr;
    void* userdata = nullptr;
    bool calling = false;
    bool freed = false;
};

namespace kobble::platform::avahi {
namespace {

template <class QtObject>
void disposeLater(std::unique_ptr<QtObject>& object) {
    // The owner gives the object up at once, while Qt deletes it when control is back in the event
    // loop.
    object.release()->deleteLater();
}

void callWatch(AvahiWatch* watch, AvahiWatchEvent event) {
    watch->happened = event;
    watch->calling = true;
    watch->callback(watch, watch->fd, event, watch->userdata);
    watch->calling = false;
    watch->happened = AvahiWatchEvent(0);
    // Nothing of the watch may be read once it is deleted below, so this check comes last.
    if (!watch->freed) return;
    disposeLater(watch->readable);
    disposeLater(watch->writable);
    delete watch;
}

void watchUpdate(AvahiWatch* watch, AvahiWatchEvent events) {
    // Errors and hang-ups show as readability, as poll(2) reports them with any event asked for.
    watch->readable->setEnabled((events & (AVAHI_WATCH_IN | AVAHI_WATCH_ERR | AVAHI_WATCH_HUP)) != 0);
    watch->writable->setEnabled((events & AVAHI_WATCH_OUT) != 0);
}

AvahiWatch* watchNew(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata) {
    auto* watch = new AvahiWatch;
    watch->fd = fd;
    watch->callback = callback;
    watch->userdata = userdata;
    // Qt makes one notifier per direction, so a descriptor both readable and writable brings two
    // callbacks with one event each. Both start enabled, until `watchUpdate` below keeps just what
    // was asked for.
    watch->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    watch->writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    QObject::connect(watch->readable.get(), &QSocketNotifier::activated,
                     [watch] { callWatch(watch, AVAHI_WATCH_IN); });
    QObject::connect(watch->writable.get(), &QSocketNotifier::activated,
                     [watch] { callWatch(watch, AVAHI_WATCH_OUT); });
    watchUpdate(watch, events);
    return watch;
}

AvahiWatchEvent watchGetEvents(AvahiWatch* watch) { return watch->happened; }

void watchFree(AvahiWatch* watch) {
    // Disabled in either case: after a free from within the callback the notifiers outlive the
    // watch for a while, and their handlers hold a plain pointer to it.
    watch->readable->setEnabled(false);
    watch->writable->setEnabled(false);
    if (watch->calling)
        watch->freed = true;
    else
        delete watch;
}

// Avahi's times are absolute, on the clock of gettimeofday.
int millisecondsUntil(const timeval& due) {
    timeval now{};
    gettimeofday(&now, nullptr);
    // The microsecond difference may be negative and still add up: from 9 s 999900 µs to 10 s 100
    // µs is 1000000 - 999800, so 200 µs.
    const std::int64_t micros =
        (std::int64_t(due.tv_sec) - now.tv_sec) * 1'000'000 + (std::int64_t(due.tv_usec) - now.tv_usec);
    // Rounded up, so that the timer is not set short of the due time: 1500 µs gives 2 ms, 2000 µs
    // gives 2 ms, and a time already past gives 0.
    const std::int64_t millis = (std::max<std::int64_t>(micros, 0) + 999) / 1000;
    return int(std::min<std::int64_t>(millis, std::numeric_limits<int>::max()));
}

// A null time switches the timeout off but keeps it, so Avahi can set it again later, also from
// within its own callback.
void timeoutUpdate(AvahiTimeout* timeout, const timeval* due) {
    if (due)
        timeout->timer->start(millisecondsUntil(*due));
    else
        timeout->timer->stop();
}

void callTimeout(AvahiTimeout* timeout) {
    timeout->calling = true;
    timeout->callback(timeout, timeout->userdata);
    timeout->calling = false;
    if (!timeout->freed) return;
    disposeLater(timeout->timer);
    delete timeout;
}

AvahiTimeout* timeoutNew(const AvahiPoll*, const timeval* due, AvahiTimeoutCallback callback, void* userdata) {
    auto* timeout = new AvahiTimeout;
    timeout->callback = callback;
    timeout->userdata = userdata;
    timeout->timer = std::make_unique<QTimer>();
    // Avahi's timeouts fire once; a repeat comes from another update.
    timeout->timer->setSingleShot(true);
    timeout->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timeout->timer.get(), &QTimer::timeout, [timeout] { callTimeout(timeout); });
    timeoutUpdate(timeout, due);
    return timeout;
}

void timeoutFree(AvahiTimeout* timeout) {
    timeout->timer->stop();
    if (timeout->calling)
        timeout->freed = true;
    else
        delete timeout;
}

} // namespace

QtAvahiPoll::QtAvahiPoll()
    : api_{.userdata = this,
           .watch_new = &watchNew,
           .watch_update = &watchUpdate,
           .watch_get_events = &watchGetEvents,
           .watch_free = &watchFree,
           .timeout_new = &timeoutNew,
           .timeout_update = &timeoutUpdate,
           .timeout_free = &timeoutFree} {}

} // namespace kobble::platform::avahi
