#pragma once

#include "signals/awake/SleepBlocking.hpp"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

namespace kobble::platform {

// Keeps the computer from idle sleep while a pet sits up with it: logind's "idle:sleep" block
// inhibitor, held as the descriptor logind hands over and let go by closing it. Keeping the display
// on too takes the desktop's screensaver inhibit on the session bus, since the screensaver is what
// blanks it. The caller must know at once whether the lock is held, so each hold waits for the
// answer, at most a few seconds for a service that hangs. Used from the main thread.
class PowerAssertion final : public signals::SleepBlocking {
public:
    explicit PowerAssertion(QDBusConnection system = QDBusConnection::systemBus(),
                            QDBusConnection session = QDBusConnection::sessionBus());
    ~PowerAssertion() override;
    PowerAssertion(const PowerAssertion&) = delete;
    PowerAssertion& operator=(const PowerAssertion&) = delete;

    bool isHolding() const override { return system_.isValid(); }
    [[nodiscard]] std::expected<Held, signals::SleepRefusal> hold(std::string_view reason,
                                                                  bool keepScreenOn) override;
    void release() override;

private:
    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    QDBusUnixFileDescriptor system_;
    quint32 screenCookie_ = 0;
    bool screenKept_ = false;
};

} // namespace kobble::platform
