#pragma once

#include "render/theme/PillButtonStyle.hpp"

#include <QVariantMap>

namespace kobble::render {
class Theme;
}

namespace kobble::ui {

// What qml/PillButton.qml draws a pill with (its `look`): the colours, sizes, font and press values
// of one kind and size, from the one pill style the overlay views use too.
QVariantMap pillLook(const render::PillButtonStyle& style, const render::Theme& theme);

} // namespace kobble::ui
