/*
 * Publishes anniversaries by opening the address books on the queue, reading them whole and
 * replacing the snapshot's list. Ticks, change notices and requestPermission all lead to read(),
 * which opens the books if they are not open yet and sets the watch once per opening. A failed
 * opening publishes "denied" and leaves the ticks running for another try.
 */
#include "platform/signals/calendar/ContactsSource.hpp"

#include "signals/SignalSnapshot.hpp"

#include <utility>

namespace kobble::platform {

ContactsSource::ContactsSource(TimerClock& clock, Open open) : open_(std::move(open)), loop_("contacts", clock) {}

ContactsSource::~ContactsSource() { stop(); }

signals::SignalKinds ContactsSource::kinds() const {
    return {signals::SignalKind::contacts};
}

void ContactsSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    // A waiting read that a stop discards would leave this set, and later changes would then be
    // ignored.
    readWaiting_ = false;
    // The ticks only retry while EDS cannot be reached; the first read ends them.
    ticket_ = loop_.start(std::move(hub), retryEvery, [this](SourceLoop::Ticket t) { read(t); },
                          SourceLoop::FirstTick::now);
}

void ContactsSource::stop() {
    loop_.stop();
    // Goes to the queue itself, without a ticket, so that the books are closed where they are used
    // and after any job already there.
    loop_.queue().post([this] { contacts_.reset(); });
}

void ContactsSource::requestPermission() {
    loop_.post(ticket_, [this](SourceLoop::Ticket t) { read(t); });
}

void ContactsSource::read(SourceLoop::Ticket ticket) {
    if (!contacts_) {
        auto opened = open_();
        if (!opened) {
            loop_.sayAbsent("Evolution Data Server cannot be reached: no anniversaries");
            loop_.run().update(ticket, [](signals::SignalSnapshot& s) { s.contactsAccess = signals::PermissionStatus::denied; });
            return;
        }
        loop_.endTicks(ticket);
        contacts_ = *std::move(opened);
        contacts_->watch([this, ticket] {
            // A burst of changes makes one read: with three notices before the job runs, the first
            // queues it and the others return here. The flag is cleared before reading, so a
            // change during the read queues another.
            if (readWaiting_.exchange(true)) return;
            loop_.post(ticket, [this](SourceLoop::Ticket t) {
                readWaiting_ = false;
                read(t);
            });
        });
    }
    std::vector<signals::Anniversary> anniversaries;
    for (EdsAnniversary& a : contacts_->anniversaries()) anniversaries.push_back({std::move(a.name), a.month, a.day});
    loop_.run().update(ticket, [&anniversaries](signals::SignalSnapshot& s) {
        s.contactsAccess = signals::PermissionStatus::granted;
        s.anniversaries = std::move(anniversaries);
    });
}

} // namespace kobble::platform
