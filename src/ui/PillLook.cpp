/*
 * Resolves a pill style against a theme into a flat map of values that QML can read by key.
 */
#include "ui/PillLook.hpp"

#include "render/theme/Theme.hpp"

#include <QColor>

namespace kobble::ui {

QVariantMap pillLook(const render::PillButtonStyle& style, const render::Theme& theme) {
    using Style = render::PillButtonStyle;
    // The colours are resolved as of this call, so a theme change shows only once the map is built
    // again. QML finds the values by these exact keys. The Style:: entries are the same for every
    // kind and size. A press of 0.1 seconds would be given as 100 milliseconds.
    return {
        {QStringLiteral("label"), theme.resolve(style.label()).qColor()},
        {QStringLiteral("fill"), theme.resolve(style.fill()).qColor()},
        {QStringLiteral("border"), theme.resolve(style.border()).qColor()},
        {QStringLiteral("borderWidth"), Style::borderWidth},
        {QStringLiteral("focusRing"), theme.resolve(render::Theme::primary).qColor()},
        {QStringLiteral("font"), theme.font(style.fontSize(), Style::fontWeight)},
        {QStringLiteral("horizontalInset"), style.horizontalInset()},
        {QStringLiteral("minimumHeight"), style.minimumHeight()},
        {QStringLiteral("keepsFullWidth"), style.keepsFullWidth()},
        {QStringLiteral("disabledOpacity"), Style::disabledOpacity},
        {QStringLiteral("pressedOpacity"), Style::pressedOpacity},
        {QStringLiteral("pressedScale"), Style::pressedScale},
        {QStringLiteral("pressMilliseconds"), Style::pressSeconds * 1000},
    };
}

} // namespace kobble::ui
