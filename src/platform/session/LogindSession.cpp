#include "platform/session/LogindSession.hpp"

#include "platform/dbus/NameOwner.hpp"
#include "platform/session/LogindInhibit.hpp"

#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QPointer>

namespace kobble::platform {

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString lockedHint = QStringLiteral("LockedHint");
const QString activeProperty = QStringLiteral("Active");

QDBusMessage logindCall(const QString& path, const QString& interface, const QString& method) {
    return QDBusMessage::createMethodCall(logindService, path, interface, method);
}

} // namespace

LogindSession::LogindSession(QDBusConnection bus)
    : bus_(std::move(bus)),
      ownerWatcher_(new QDBusServiceWatcher(logindService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    connect(ownerWatcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &LogindSession::ownerChanged);
    // Signals are taken from any sender and checked against logind's owner by hand, one rule for all.
    bus_.connect(QString(), logindPath, managerInterface, QStringLiteral("PrepareForSleep"), this,
                 SLOT(prepareForSleep(bool, QDBusMessage)));
    askOwner();
}

LogindSession::~LogindSession() = default;

bool LogindSession::fromLogind(const QDBusMessage& message) const {
    return !owner_.isEmpty() && message.service() == owner_;
}

void LogindSession::askOwner() {
    askNameOwner(this, bus_, logindService,
                 [this](const QString& owner) { ownerChanged(logindService, owner_, owner); });
}

void LogindSession::ownerChanged(const QString&, const QString&, const QString& newOwner) {
    if (newOwner == owner_) return;
    owner_ = newOwner;
    // A new logind knows nothing of our inhibitor or of our session's signal rules.
    inhibitor_ = QDBusUnixFileDescriptor();
    if (owner_.isEmpty()) return;
    if (!sleeping_) takeSleepDelay();
    findSession();
}

void LogindSession::takeSleepDelay() {
    const unsigned phase = sleepPhase_;
    inhibitLogind(this, bus_, QStringLiteral("sleep"), QStringLiteral("Saving the household"),
                  QStringLiteral("delay"), [this, phase](QDBusUnixFileDescriptor inhibitor) {
                      // Taken too late: a sleep began meanwhile, and holding it now would only delay that sleep.
                      if (phase == sleepPhase_) inhibitor_ = std::move(inhibitor);
                  });
}

void LogindSession::findSession() {
    QDBusMessage call = logindCall(logindPath, managerInterface, QStringLiteral("GetSession"));
    call << QStringLiteral("auto");
    whenAnswered(this, bus_.asyncCall(call), [this](const QDBusMessage& answer) {
        if (!repliedWithValue(answer)) return;
        const QString path = qvariant_cast<QDBusObjectPath>(answer.arguments().front()).path();
        if (path.isEmpty() || path == sessionPath_) return;
        if (!sessionPath_.isEmpty()) followSession(false);
        sessionPath_ = path;
        followSession(true);
        readSessionFlag(lockedHint);
        readSessionFlag(activeProperty);
    });
}

void LogindSession::followSession(bool follow) {
    const auto wire = [&](const QString& interface, const char* name, const char* slot) {
        if (follow) {
            bus_.connect(QString(), sessionPath_, interface, QString::fromLatin1(name), this, slot);
        } else {
            bus_.disconnect(QString(), sessionPath_, interface, QString::fromLatin1(name), this, slot);
        }
    };
    wire(sessionInterface, "Lock", SLOT(lockRequested(QDBusMessage)));
    wire(sessionInterface, "Unlock", SLOT(unlockRequested(QDBusMessage)));
    wire(propertiesInterface, "PropertiesChanged",
         SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
}

void LogindSession::readSessionFlag(const QString& name) {
    QDBusMessage call = logindCall(sessionPath_, propertiesInterface, QStringLiteral("Get"));
    call << sessionInterface << name;
    whenAnswered(this, bus_.asyncCall(call), [this, name, news = flagNews_.value(name)](const QDBusMessage& answer) {
        // A signal about the flag that came meanwhile is newer than this answer.
        if (news != flagNews_.value(name) || !repliedWithValue(answer)) return;
        const QVariant value = qvariant_cast<QDBusVariant>(answer.arguments().front()).variant();
        if (value.metaType() == QMetaType::fromType<bool>()) setSessionFlag(name, value.toBool());
    });
}

void LogindSession::setSessionFlag(const QString& name, bool value) {
    if (name == lockedHint) {
        setLocked(value);
    } else if (name == activeProperty) {
        setActive(value);
    }
}

void LogindSession::prepareForSleep(bool starting, const QDBusMessage& message) {
    if (!fromLogind(message) || starting == sleeping_) return;
    sleeping_ = starting;
    const unsigned phase = ++sleepPhase_;
    if (!starting) {
        // Whatever the model did with the last sleep, that sleep is over.
        inhibitor_ = QDBusUnixFileDescriptor();
        takeSleepDelay();
        if (listener_) listener_->didWake();
        return;
    }
    if (!listener_) {
        inhibitor_ = QDBusUnixFileDescriptor();
        return;
    }
    listener_->willSleep([self = QPointer(this), phase] {
        if (self && self->sleepPhase_ == phase) self->inhibitor_ = QDBusUnixFileDescriptor();
    });
}

void LogindSession::lockRequested(const QDBusMessage& message) {
    if (!fromLogind(message)) return;
    ++flagNews_[lockedHint];
    setLocked(true);
}

void LogindSession::unlockRequested(const QDBusMessage& message) {
    if (!fromLogind(message)) return;
    ++flagNews_[lockedHint];
    setLocked(false);
}

void LogindSession::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                             const QStringList& invalidated, const QDBusMessage& message) {
    if (!fromLogind(message) || interface != sessionInterface) return;
    for (const QString& name : {lockedHint, activeProperty}) {
        const auto value = changed.find(name);
        if (value != changed.end() && value->metaType() == QMetaType::fromType<bool>()) {
            ++flagNews_[name];
            setSessionFlag(name, value->toBool());
        } else if (invalidated.contains(name)) {
            ++flagNews_[name];
            readSessionFlag(name);
        }
    }
}

void LogindSession::setLocked(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    if (listener_) listener_->screenLockChanged(locked);
}

void LogindSession::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (!active && listener_) listener_->sessionLeft();
}

} // namespace kobble::platform
