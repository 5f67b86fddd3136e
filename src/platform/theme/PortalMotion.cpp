#include "platform/theme/PortalMotion.hpp"

namespace kobble::platform {

PortalMotion::PortalMotion(QDBusConnection bus)
    : setting_(std::move(bus), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")) {}

bool PortalMotion::reducesMotion(const QVariant& value) {
    const QVariant inner = PortalSetting::unwrapped(value);
    return inner.metaType() == QMetaType::fromType<bool>() && !inner.toBool();
}

} // namespace kobble::platform
