#pragma once

namespace kobble::app {

// The special-deliveries inbox and its mailbox. Not built yet: no mailbox is checked.
class Deliveries {
public:
    virtual ~Deliveries() = default;
    virtual void mailboxTick() {}
};

} // namespace kobble::app
