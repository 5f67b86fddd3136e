/*
 * Keeps the desktop's light or dark wish as a colour scheme. Values reach the lambda set in the
 * constructor, pass through the static mapping and go on to the handler if the scheme differs from
 * the stored one.
 */
#include "platform/theme/PortalColorScheme.hpp"

namespace kobble::platform {
using render::ColorScheme;

PortalColorScheme::PortalColorScheme(QDBusConnection bus)
    : setting_(std::move(bus), QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme")) {
    setting_.watch([this](const QVariant& value) {
        const ColorScheme next = fromPortalValue(value);
        if (next == scheme_) return;
        scheme_ = next;
        if (onChange_) onChange_(scheme_);
    });
}

render::ColorScheme PortalColorScheme::fromPortalValue(const QVariant& value) {
    const QVariant inner = PortalSetting::unwrapped(value);
    // The type must match exactly: a signed 1 gives no preference, while an unsigned 1 gives dark.
    if (inner.metaType() != QMetaType::fromType<uint>()) return ColorScheme::noPreference;
    switch (inner.toUInt()) {
    case 1: return ColorScheme::dark;
    case 2: return ColorScheme::light;
    default: return ColorScheme::noPreference;
    }
}

} // namespace kobble::platform
