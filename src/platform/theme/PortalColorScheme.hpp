#pragma once

#include "platform/theme/PortalSetting.hpp"
#include "render/theme/ColorSchemeSource.hpp"

namespace kobble::platform {

// The desktop's colour scheme from the freedesktop settings portal ("org.freedesktop.appearance"
// "color-scheme" on the session bus), followed live. Without a portal, or on a desktop that does
// not say, the answer is no preference.
class PortalColorScheme : public render::ColorSchemeSource {
public:
    // No preference until the portal answers; its answer is told to the `watch` handler.
    explicit PortalColorScheme(QDBusConnection bus = QDBusConnection::sessionBus());

    render::ColorScheme colorScheme() const override { return scheme_; }
    void watch(std::function<void(render::ColorScheme)> onChange) override { onChange_ = std::move(onChange); }

    // The portal's value: an unsigned number (0 no preference, 1 dark, 2 light), possibly wrapped
    // in D-Bus variants; anything else is no preference.
    static render::ColorScheme fromPortalValue(const QVariant& value);

private:
    PortalSetting setting_;
    render::ColorScheme scheme_ = render::ColorScheme::noPreference;
    std::function<void(render::ColorScheme)> onChange_;
};

} // namespace kobble::platform
