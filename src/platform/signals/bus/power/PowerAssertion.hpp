#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <string>

namespace kobble::platform {

// Keeps the computer from idle sleep while a pet sits up with it: logind's "idle:sleep" block
// inhibitor, held as the descriptor logind hands over and let go by closing it. Keeping the display
// on too takes the desktop's screensaver inhibit on the session bus, which is what blanks it.
// Both are asked without blocking: the hold counts only once logind has handed the lock over, and a
// refusal (or no logind) leaves nothing held. Used from the main thread.
class PowerAssertion final : public QObject {
    Q_OBJECT

public:
    explicit PowerAssertion(QDBusConnection system = QDBusConnection::systemBus(),
                            QDBusConnection session = QDBusConnection::sessionBus());
    ~PowerAssertion() override;

    bool isHolding() const { return system_.isValid(); }
    // Whether an answer to the last hold is still awaited.
    bool isAsking() const { return asking_; }
    // Lets go of what is held, then asks again.
    void hold(const std::string& reason, bool keepScreenOn);
    void release();

private:
    void keepScreenOn(const QString& reason, unsigned request);
    void letScreenSleep(quint32 cookie);

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    QDBusUnixFileDescriptor system_;
    quint32 screenCookie_ = 0;
    // Counts holds and releases, so an answer that comes after a newer one is let go at once.
    unsigned request_ = 0;
    bool asking_ = false;
};

} // namespace kobble::platform
