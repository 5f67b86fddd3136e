#pragma once

#include "platform/signals/calendar/EdsContacts.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <atomic>
#include <expected>
#include <functional>
#include <memory>

namespace kobble::platform {

// The contacts source: the anniversaries in the user's address books in Evolution Data Server,
// read on "kobble.signals.contacts" at start and again whenever EDS tells of a change; nothing
// is polled. Access follows the calendar source: "granted" when the registry answers, "denied"
// when it cannot be reached, and then it tries again once a day, quietly.
class ContactsSource final : public signals::SignalSource {
public:
    using Open = std::function<std::expected<std::unique_ptr<EdsContacts>, EdsContacts::Error>()>;

    static constexpr double retryEvery = 86'400; // seconds

    explicit ContactsSource(TimerClock& clock = TimerClock::shared(), Open open = &EdsContacts::open);
    ~ContactsSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

    // There is no prompt to show: reads again now.
    void requestPermission();
    // Returns once the work queued so far has run, for callers that must see its writes.
    void drain() { loop_.queue().drain(); }

private:
    void read(SourceLoop::Ticket ticket);

    Open open_;
    std::unique_ptr<EdsContacts> contacts_; // queue only
    std::atomic<bool> readWaiting_ = false;
    std::atomic<SourceLoop::Ticket> ticket_ = 0;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
