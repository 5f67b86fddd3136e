#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

namespace kobble::platform {

// Times how long a TCP connection takes to open, name lookup included.
class ConnectTimer {
public:
    using Done = std::function<void(std::optional<double> milliseconds)>;
    virtual ~ConnectTimer() = default;
    // May be called from any thread; `done` runs once, later: none when it failed or took longer
    // than `timeoutMs`.
    virtual void time(const std::string& host, int port, int timeoutMs, Done done) = 0;
};

// Connection timing through QtNetwork on the main thread.
class QtConnectTimer final : public ConnectTimer {
public:
    void time(const std::string& host, int port, int timeoutMs, Done done) override;

private:
    QObject mainThread_;
};

} // namespace kobble::platform
