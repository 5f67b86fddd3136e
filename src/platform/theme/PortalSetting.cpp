#include "platform/theme/PortalSetting.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/portal/PortalNames.hpp"

#include <QDBusMessage>

namespace kobble::platform {

namespace {

const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString readOne = QStringLiteral("ReadOne");
const QString readOlder = QStringLiteral("Read");

} // namespace

PortalSetting::PortalSetting(QDBusConnection bus, QString group, QString key)
    : bus_(std::move(bus)), group_(std::move(group)), key_(std::move(key)) {
    if (!bus_.isConnected()) return;
    // Followed before it is read: a change the desktop announces while the read is under way is the
    // newer value.
    // The slot's argument type must be known by name before the signal is connected to it.
    qRegisterMetaType<QDBusVariant>();
    bus_.connect(portal::service, portal::path, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(readOne);
}

// Asks without waiting: a portal that is slow to start, or never answers, leaves the setting
// without a value until it does. A portal older than "ReadOne" is asked with "Read".
void PortalSetting::read(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(portal::service, portal::path, settingsInterface, method);
    call << group_ << key_;
    whenAnswered(this, bus_.asyncCall(call), [this, method](const QDBusMessage& answer) {
        if (heard_) return;
        if (!repliedWithValue(answer)) {
            if (method == readOne) read(readOlder);
            return;
        }
        take(answer.arguments().front());
    });
}

QVariant PortalSetting::unwrapped(const QVariant& value) {
    QVariant inner = value;
    for (int depth = 0; depth < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        inner = inner.value<QDBusVariant>().variant();
    }
    return inner;
}

void PortalSetting::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != group_ || key != key_) return;
    take(value.variant());
}

void PortalSetting::take(const QVariant& value) {
    heard_ = true;
    value_ = unwrapped(value);
    if (onChange_) onChange_(*value_);
}

} // namespace kobble::platform
