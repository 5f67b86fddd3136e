/*
 * Splits an icon address into name, colour and weight and has the painter draw a square image from
 * them.
 */
#include "ui/panel/IconImages.hpp"

#include "render/theme/Icons.hpp"
#include "ui/panel/PanelTheme.hpp"

namespace kobble::ui {

namespace {

// The side used when the view asks for no width.
constexpr int defaultPixels = 48;

} // namespace

// Only the requested width counts, so 32 by 20 gives 32 by 32. The size is reported even for a
// path without exactly three parts, which yields a null image.
QImage IconImages::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    const QStringList parts = path.split(QLatin1Char('/'));
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : defaultPixels;
    if (size) *size = QSize(pixels, pixels);
    if (parts.size() != 3) return {};
    return render::Icons::image(parts[0].toStdString(), pixels, render::RGB::fromHex(parts[1].toStdString()),
                                weightNamed(parts[2]));
}

} // namespace kobble::ui
