#pragma once

#include "app/session/SystemEvents.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusServiceWatcher;

namespace kobble::platform {

// Sleep, wake and the screen lock from logind on the system bus. While running it holds a sleep
// "delay" inhibitor, so that the computer waits for the model's save before it sleeps; the
// inhibitor is let go when the model says its save is done and taken again after waking. The
// screen lock follows our session's Lock and Unlock signals and its LockedHint; its Active turning
// false says the user switched to another session. News is accepted only from the bus name that
// owns "org.freedesktop.login1": anyone on the bus can send a signal with logind's path and
// interface.
class LogindSession : public QObject, public app::SystemEvents {
    Q_OBJECT

public:
    // Starts asking logind in the background; nothing blocks when it does not answer.
    explicit LogindSession(QDBusConnection bus = QDBusConnection::systemBus());
    ~LogindSession() override;

    void observe(app::SystemEventListener* listener) override { listener_ = listener; }
    bool isScreenLocked() const override { return locked_; }
    // Whether our session is the one in front, as far as logind has said.
    bool isSessionActive() const { return active_; }

    // Whether a sleep inhibitor is held now.
    bool holdsSleepDelay() const { return inhibitor_.isValid(); }
    // Our session's object path, empty until logind has named it.
    QString sessionPath() const { return sessionPath_; }

private Q_SLOTS:
    void prepareForSleep(bool starting, const QDBusMessage& message);
    void lockRequested(const QDBusMessage& message);
    void unlockRequested(const QDBusMessage& message);
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                  const QStringList& invalidated, const QDBusMessage& message);
    void ownerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    bool fromLogind(const QDBusMessage& message) const;
    void askOwner();
    void takeSleepDelay();
    void findSession();
    // Connects to (or away from) the signals of the session at sessionPath_.
    void followSession(bool follow);
    // Reads one of the session's flags (LockedHint, Active) once, as when it was invalidated.
    void readSessionFlag(const QString& name);
    void setSessionFlag(const QString& name, bool value);
    void setLocked(bool locked);
    void setActive(bool active);

    QDBusConnection bus_;
    QDBusServiceWatcher* ownerWatcher_;
    QString owner_;
    QString sessionPath_;
    QDBusUnixFileDescriptor inhibitor_;
    // Counts sleep and wake announcements, so that a late `done` of an earlier sleep cannot let
    // go of the inhibitor taken after waking.
    unsigned sleepPhase_ = 0;
    // Counts the signals about each of the session's flags, so that a read of a flag answered after
    // newer news of it is dropped.
    QHash<QString, unsigned> flagNews_;
    bool sleeping_ = false;
    bool locked_ = false;
    // Our session is taken as the one in front until logind says otherwise.
    bool active_ = true;
    app::SystemEventListener* listener_ = nullptr;
};

} // namespace kobble::platform
