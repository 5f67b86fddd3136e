/*
 * Packs colours and app tiles into strings and maps that QML can read by key.
 */
#include "ui/phones/PhoneVariants.hpp"

#include "content/text/Localization.hpp"

#include <QColor>

namespace kobble::ui::phones {

QString colour(const render::RGB& rgb) { return rgb.qColor().name(rgb.a < 1 ? QColor::HexArgb : QColor::HexRgb); }

QVariantMap tile(PhoneApp app) {
    const auto look = appLook(app);
    // Used twice below, so the tile and its spoken label name the app alike.
    const std::string title = appTitle(app);
    return {{"app", q(core::enumId(app))}, {"title", q(title)}, {"top", q(look.top)},
            {"bottom", q(look.bottom)}, {"symbol", q(look.symbol)},
            {"openLabel", q(content::L("Open {app}", {{"app", title}}))}};
}

} // namespace kobble::ui::phones
