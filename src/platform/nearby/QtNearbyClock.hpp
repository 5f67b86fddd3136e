#pragma once

#include "nearby/session/NearbyClock.hpp"

#include <QObject>

namespace kobble::platform {

// The LAN service's time on the Qt event loop: the system date and single-shot timers, which go
// with the clock, so a call never outlives it.
class QtNearbyClock final : public nearby::NearbyClock {
public:
    core::Date now() const override;
    void after(double seconds, std::function<void()> body) override;

private:
    QObject context_;
};

} // namespace kobble::platform
