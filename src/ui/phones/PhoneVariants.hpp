#pragma once

#include "render/paint/RGB.hpp"
#include "ui/phones/PhoneApp.hpp"

#include <QString>
#include <QVariantMap>

#include <string>
#include <string_view>

// How the phone window's values reach its QML.
namespace kobble::ui::phones {

inline QString q(const std::string& text) { return QString::fromStdString(text); }
inline QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// "#RRGGBB", or "#AARRGGBB" for a colour that is not opaque.
QString colour(const render::RGB& rgb);
// An app's tile: {app, title, top, bottom, symbol, openLabel}.
QVariantMap tile(PhoneApp app);

} // namespace kobble::ui::phones
