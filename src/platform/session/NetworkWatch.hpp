#pragma once

#include <QObject>

#include <functional>

namespace kobble::platform {

// Whether the computer has a network, as the desktop's network service (NetworkManager, through
// Qt's network information) tells it: down only while it says disconnected. Where NetworkManager
// does not run, the network is taken as up, nothing is ever told and every request is simply tried.
class NetworkWatch : public QObject {
    Q_OBJECT

public:
    NetworkWatch();

    // Replaces the handler of the network going (false) and coming back (true); told the
    // network's state at once when it is known to be down.
    void observe(std::function<void(bool up)> changed);

private:
    void tell(bool up);

    std::function<void(bool up)> changed_;
    bool up_ = true;
};

} // namespace kobble::platform
