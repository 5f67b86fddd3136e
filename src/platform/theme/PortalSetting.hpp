#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kobble::platform {

// One setting of the freedesktop settings portal (a group and a key on the session bus), asked once
// without waiting and followed live through the portal's SettingChanged signal. Without a portal,
// before it answers, or on a desktop that does not say, there is no value.
class PortalSetting : public QObject {
    Q_OBJECT

public:
    // Asks for the setting; its value comes with the event loop, told to the `watch` handler.
    PortalSetting(QDBusConnection bus, QString group, QString key);

    // The latest value, with the D-Bus variants around it taken off.
    const std::optional<QVariant>& value() const { return value_; }
    // `onChange` is called with each new value, the portal's first answer included; one handler at a
    // time, replaced by the next call.
    void watch(std::function<void(const QVariant&)> onChange) { onChange_ = std::move(onChange); }

    // `value` without the D-Bus variants around it ("Read" wraps twice; two levels are all a
    // sound portal sends).
    static QVariant unwrapped(const QVariant& value);

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& method);
    void take(const QVariant& value);

    QDBusConnection bus_;
    QString group_;
    QString key_;
    std::optional<QVariant> value_;
    bool heard_ = false; // a value came: a read answered later is older
    std::function<void(const QVariant&)> onChange_;
};

} // namespace kobble::platform
