#include "platform/signals/calendar/ContactsSource.hpp"

#include "signals/SignalSnapshot.hpp"

#include <utility>

namespace kobble::platform {

ContactsSource::ContactsSource(signals::Scheduler& scheduler, Open open)
    : open_(std::move(open)), work_("kobble.signals.contacts", scheduler) {}

ContactsSource::~ContactsSource() {
    stop();
    work_.queue().drain();
}

signals::SignalKinds ContactsSource::kinds() const {
    return {signals::SignalKind::contacts};
}

void ContactsSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    readWaiting_ = false;
    ticket_ = work_.begin(std::move(hub));
    work_.post(ticket_, [this](SourceWork::Ticket t) { read(t); });
}

void ContactsSource::stop() {
    work_.end();
    work_.queue().post([this] { contacts_.reset(); });
}

void ContactsSource::requestPermission() {
    work_.post(ticket_, [this](SourceWork::Ticket t) { read(t); });
}

void ContactsSource::read(SourceWork::Ticket ticket) {
    if (!contacts_) {
        auto opened = open_();
        if (!opened) {
            absence_.say("Evolution Data Server cannot be reached: no anniversaries");
            work_.update(ticket, [](signals::SignalSnapshot& s) { s.contactsAccess = signals::PermissionStatus::denied; });
            work_.postAfter(ticket, retryEvery, [this](SourceWork::Ticket t) { read(t); });
            return;
        }
        contacts_ = *std::move(opened);
        contacts_->watch([this, ticket] {
            if (readWaiting_.exchange(true)) return;
            work_.post(ticket, [this](SourceWork::Ticket t) {
                readWaiting_ = false;
                read(t);
            });
        });
    }
    std::vector<signals::Anniversary> anniversaries;
    for (EdsAnniversary& a : contacts_->anniversaries()) anniversaries.push_back({std::move(a.name), a.month, a.day});
    work_.update(ticket, [&anniversaries](signals::SignalSnapshot& s) {
        s.contactsAccess = signals::PermissionStatus::granted;
        s.anniversaries = std::move(anniversaries);
    });
}

} // namespace kobble::platform
