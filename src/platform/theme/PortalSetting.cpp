#include "platform/theme/PortalSetting.hpp"

#include "platform/portal/PortalNames.hpp"

#include <QDBusMessage>

namespace kobble::platform {

namespace {

const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
// Start-up must not hang on a bus that does not answer.
constexpr int readTimeoutMs = 500;

// Reads the setting with `method` ("ReadOne", or the older "Read"); none when the call fails.
std::optional<QVariant> readSetting(const QDBusConnection& bus, const QString& method, const QString& group,
                                    const QString& key) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(portal::service, portal::path, settingsInterface, method);
    call << group << key;
    const QDBusMessage reply = bus.call(call, QDBus::Block, readTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply.arguments().front();
}

} // namespace

PortalSetting::PortalSetting(QDBusConnection bus, QString group, QString key)
    : bus_(std::move(bus)), group_(std::move(group)), key_(std::move(key)) {
    if (!bus_.isConnected()) return;
    auto read = readSetting(bus_, QStringLiteral("ReadOne"), group_, key_);
    if (!read) read = readSetting(bus_, QStringLiteral("Read"), group_, key_);
    if (read) value_ = unwrapped(*read);
    bus_.connect(portal::service, portal::path, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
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
    value_ = unwrapped(value.variant());
    if (onChange_) onChange_(*value_);
}

} // namespace kobble::platform
