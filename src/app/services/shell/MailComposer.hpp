#pragma once

#include <filesystem>
#include <functional>

namespace kobble::app {

// The desktop's mail program, asked to start a new mail with a file attached, which the user
// writes and sends there. This object stands in where the desktop offers none: every ask is
// answered at once as not taken.
class MailComposer {
public:
    virtual ~MailComposer();
    // `done` runs once, on the main thread, with whether a mail program took the file; it may run
    // before this returns.
    virtual void compose(const std::filesystem::path& /*attachment*/, std::function<void(bool taken)> done) {
        done(false);
    }
};

} // namespace kobble::app
