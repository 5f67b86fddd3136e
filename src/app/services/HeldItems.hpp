#pragma once

#include <string>

namespace kobble::app {

// Things pets hold for the user: what was copied, a note. Not built yet: nothing is held.
class HeldItems {
public:
    virtual ~HeldItems() = default;
    // A free pet takes what the clipboard holds; with none free, one says its hands are full.
    virtual void holdCopied() {}
    virtual void holdNote(const std::string& /*text*/) {}
};

} // namespace kobble::app
