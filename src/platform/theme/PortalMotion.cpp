/*
 * Follows the desktop's animation switch and tells a handler when the wish for less motion flips.
 */
#include "platform/theme/PortalMotion.hpp"

namespace kobble::platform {

PortalMotion::PortalMotion(QDBusConnection bus)
    : setting_(std::move(bus), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")) {
    setting_.watch([this](const QVariant&) {
        // The passed value can be ignored because PortalSetting stores it before calling this
        // handler, so reduceMotion() already sees the new one.
        const bool reduced = reduceMotion();
        if (reduced == reduced_) return;
        reduced_ = reduced;
        if (onChange_) onChange_(reduced_);
    });
}

void PortalMotion::watch(std::function<void(bool)> onChange) { onChange_ = std::move(onChange); }

bool PortalMotion::reducesMotion(const QVariant& value) {
    const QVariant inner = PortalSetting::unwrapped(value);
    // Both tests are needed: toBool() is also false for an empty or unconvertible value, which
    // must not count as a wish for less motion.
    return inner.metaType() == QMetaType::fromType<bool>() && !inner.toBool();
}

} // namespace kobble::platform
