#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kobble::platform {

// One setting of the freedesktop settings portal (a group and a key on the session bus), read once
// and followed live through the portal's SettingChanged signal. Without a portal, or before a
// desktop that does not say has said, there is no value.
class PortalSetting : public QObject {
    Q_OBJECT

public:
    // Reads the setting once, waiting at most a short while for the portal to answer.
    PortalSetting(QDBusConnection bus, QString group, QString key);

    // The latest value, with the D-Bus variants around it taken off.
    const std::optional<QVariant>& value() const { return value_; }
    // `onChange` is called with each new value; one handler at a time, replaced by the next call.
    void watch(std::function<void(const QVariant&)> onChange) { onChange_ = std::move(onChange); }

    // `value` without the D-Bus variants around it ("Read" wraps twice; two levels are all a
    // sound portal sends).
    static QVariant unwrapped(const QVariant& value);

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection bus_;
    QString group_;
    QString key_;
    std::optional<QVariant> value_;
    std::function<void(const QVariant&)> onChange_;
};

} // namespace kobble::platform
