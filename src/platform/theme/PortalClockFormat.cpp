/*
 * Turns the desktop's clock setting into an hour cycle and passes on changes. The constructor
 * hooks into the setting, whose values arrive later through the event loop; until then the cycle
 * stays regional.
 */
#include "platform/theme/PortalClockFormat.hpp"

namespace kobble::platform {
using core::HourCycle;

PortalClockFormat::PortalClockFormat(QDBusConnection bus)
    : setting_(std::move(bus), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("clock-format")) {
    setting_.watch([this](const QVariant& value) {
        const HourCycle next = fromPortalValue(value);
        // The start value is regional, so a first answer that also maps to regional tells nobody.
        if (next == hours_) return;
        hours_ = next;
        if (onChange_) onChange_(hours_);
    });
}

HourCycle PortalClockFormat::fromPortalValue(const QVariant& value) {
    const QVariant inner = PortalSetting::unwrapped(value);
    // The type is checked first so that a number is not read as text.
    if (inner.metaType() != QMetaType::fromType<QString>()) return HourCycle::regional;
    const QString format = inner.toString();
    if (format == QLatin1String("12h")) return HourCycle::twelve;
    if (format == QLatin1String("24h")) return HourCycle::twentyFour;
    return HourCycle::regional;
}

} // namespace kobble::platform
