#pragma once

#include <avahi-common/watch.h>

namespace kobble::platform::avahi {

// Avahi's main-loop interface on the Qt event loop of the thread that makes it: a watch is a pair
// of socket notifiers, a timeout a single-shot timer. Avahi's own Qt glue is for Qt 5 only.
// Every client made on it must be freed before it is.
class QtAvahiPoll {
public:
    QtAvahiPoll();
    QtAvahiPoll(const QtAvahiPoll&) = delete;
    QtAvahiPoll& operator=(const QtAvahiPoll&) = delete;

    const AvahiPoll* api() const { return &api_; }

private:
    AvahiPoll api_;
};

} // namespace kobble::platform::avahi
