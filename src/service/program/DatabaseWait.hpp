#pragma once

#include <QEventLoop>
#include <chrono>
#include <string>

namespace kobble::service::program {

// Waits, on the event loop, for the PostgreSQL server of a store to take connections: at a boot
// where the database comes up after the service, the service starts once it does. It asks again
// after a second, then after twice as long each time up to half a minute, with a line in the log
// each time the server does not answer.
class DatabaseWait {
public:
    // True once the server answers (or the address is one it cannot ask with, which opening the
    // store then tells of); false when `stop` was called meanwhile.
    [[nodiscard]] bool wait(const std::string& conninfo);
    // Ends a wait under way, or the next one, at once.
    void stop();

private:
    QEventLoop loop_;
    bool stopped_ = false;
};

} // namespace kobble::service::program
