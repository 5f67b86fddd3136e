#include "ui/phones/PhoneVariants.hpp"

#include <QColor>

namespace kobble::ui::phones {

QString colour(const render::RGB& rgb) { return rgb.qColor().name(rgb.a < 1 ? QColor::HexArgb : QColor::HexRgb); }

QVariantMap tile(PhoneApp app) {
    const auto look = appLook(app);
    return {{"app", q(core::enumId(app))}, {"title", q(appTitle(app))}, {"top", q(look.top)},
            {"bottom", q(look.bottom)}, {"symbol", q(look.symbol)}};
}

} // namespace kobble::ui::phones
