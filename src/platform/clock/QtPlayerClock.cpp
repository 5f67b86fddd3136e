/*
 * Runs work at times on its own clock, which starts at zero when made; each call waits in a map
 * under its number until it fires or is cancelled.
 */
#include "platform/clock/QtPlayerClock.hpp"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kobble::platform {

QtPlayerClock::QtPlayerClock() { steady_.start(); }

QtPlayerClock::~QtPlayerClock() = default;

double QtPlayerClock::now() const { return double(steady_.nsecsElapsed()) / 1e9; }

QtPlayerClock::Timer QtPlayerClock::runAt(double time, std::function<void()> work) {
    const Timer id = ++next_;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, &context_, [this, id, work = std::move(work)] {
        // The timer goes after its signal is handled; the work may schedule more.
        if (auto done = pending_.extract(id)) done.mapped().release()->deleteLater();
        work();
    });
    // Rounded up to avoid firing early: 12.3 ms waits 13. A past time waits 0, so the work still
    // runs from the event loop.
    timer->start(std::max(0, int(std::ceil((time - now()) * 1000))));
    pending_.emplace(id, std::move(timer));
    return id;
}

void QtPlayerClock::cancel(Timer timer) { pending_.erase(timer); }

} // namespace kobble::platform
