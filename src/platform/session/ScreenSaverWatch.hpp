#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>

class QDBusServiceWatcher;

namespace kobble::platform {

// The desktop's screensaver on the session bus ("org.freedesktop.ScreenSaver"): tells when it comes
// on, which is also when the screens go to sleep. Desktops send ActiveChanged on either of two
// paths, some on both; it is taken only from the name's owner. Where there is no screensaver,
// nothing is told and the screen lock stands for it.
class ScreenSaverWatch : public QObject {
    Q_OBJECT

public:
    explicit ScreenSaverWatch(QDBusConnection bus = QDBusConnection::sessionBus());
    ~ScreenSaverWatch() override;

    // Replaces the handler of the screensaver coming on.
    void observe(std::function<void()> screensSlept) { screensSlept_ = std::move(screensSlept); }
    bool screensAsleep() const { return active_; }

private Q_SLOTS:
    void activeChanged(bool active, const QDBusMessage& message);
    void ownerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    QDBusConnection bus_;
    QDBusServiceWatcher* ownerWatcher_;
    QString owner_;
    bool active_ = false;
    std::function<void()> screensSlept_;
};

} // namespace kobble::platform
