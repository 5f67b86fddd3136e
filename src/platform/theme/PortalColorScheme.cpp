#include "platform/theme/PortalColorScheme.hpp"

#include <QDBusMessage>

namespace kobble::platform {
using render::ColorScheme;

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");
// Start-up must not hang on a bus that does not answer.
constexpr int readTimeoutMs = 500;

// Reads the setting with `method` ("ReadOne", or the older "Read"); none when the call fails.
std::optional<QVariant> readSetting(const QDBusConnection& bus, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << appearanceGroup << schemeKey;
    const QDBusMessage reply = bus.call(call, QDBus::Block, readTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply.arguments().front();
}

} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus) : bus_(std::move(bus)) {
    if (!bus_.isConnected()) return;
    auto value = readSetting(bus_, QStringLiteral("ReadOne"));
    if (!value) value = readSetting(bus_, QStringLiteral("Read"));
    if (value) scheme_ = fromPortalValue(*value);
    bus_.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
}

render::ColorScheme PortalColorScheme::fromPortalValue(const QVariant& value) {
    QVariant inner = value;
    // "Read" wraps the value twice; two levels are all a sound portal sends.
    for (int depth = 0; depth < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        inner = inner.value<QDBusVariant>().variant();
    }
    if (inner.metaType() != QMetaType::fromType<uint>()) return ColorScheme::noPreference;
    switch (inner.toUInt()) {
    case 1: return ColorScheme::dark;
    case 2: return ColorScheme::light;
    default: return ColorScheme::noPreference;
    }
}

void PortalColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != appearanceGroup || key != schemeKey) return;
    const ColorScheme next = fromPortalValue(value.variant());
    if (next == scheme_) return;
    scheme_ = next;
    if (onChange_) onChange_(scheme_);
}

} // namespace kobble::platform
