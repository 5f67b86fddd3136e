/*
 * Renders a display's whole scene off screen, crops it around a point and paints the crop over a
 * flat sky colour; a separate static step encodes an image as PNG and writes it to the debug
 * folder. The crop is worked out in display points, y up, and turned into image pixels, y down,
 * only at the end. Failures come back as an empty optional or an error text.
 */
#include "stage/debug/StageFrames.hpp"

#include "scene/graph/SceneRenderer.hpp"
#include "stage/controller/StageController.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kobble::stage {

std::optional<QImage> StageFrames::frameImage(QPointF around, DisplayID display, double width, double height) const {
    const auto scene = controller_.scene(display);
    const auto& displays = controller_.displays();
    const auto info = std::ranges::find(displays, display, &DisplayInfo::id);
    if (!scene || info == displays.end()) return std::nullopt;
    scene::SceneRenderer renderer(2);
    QImage whole = renderer.blankImage(*scene);
    renderer.drawAll(*scene, whole);
    if (whole.isNull()) return std::nullopt;
    const double scale = whole.width() / info->frame.width();
    const double s = controller_.pointSize();
    const QPointF local = controller_.localPoint(around, display);
    // The crop starts 0.4 of a pet size below the point, but never under the display's bottom
    // edge.
    const double bottom = std::max(0.0, controller_.localPoint({0, around.y() - 0.4 * s}, display).y());
    const double w = std::min(width * s, info->frame.width());
    const double h = std::min(height * s, info->frame.height() - bottom);
    // Centred on the point, then pushed back inside the display: at x 950 on a display 1000 wide,
    // a crop 200 wide starts at 800, not 850.
    const double left = std::max(0.0, std::min(local.x() - w / 2, info->frame.width() - w));
    // Image rows run down, so the crop's top is measured from the image's height: 2000 rows, scale
    // 2, bottom 100 and h 300 give row 1200.
    const QRect crop = QRectF(scale * left, whole.height() - (bottom + h) * scale, scale * w, scale * h)
                           .toAlignedRect()
                           .intersected(whole.rect());
    if (crop.isEmpty()) return std::nullopt;
    QImage frame(crop.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(QColor("#CFE8F5"));
    QPainter painter(&frame);
    painter.drawImage(QPoint(), whole, crop);
    painter.end();
    return frame;
}

std::expected<std::filesystem::path, std::string>
StageFrames::write(const core::debug::DebugFolder& folder, std::string_view name, const QImage& image) {
    if (!name.ends_with(".png")) return std::unexpected(std::string("A frame is written as a .png."));
    auto file = folder.file(name);
    if (!file) return file;
    // Encoded in memory first, so a failed encoding leaves a file already there untouched.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::unexpected(std::string("Can't draw the frame as PNG."));
    // Never through a link planted under the frame's name.
    const int fd = ::open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected("Can't write " + file->string() + ".");
    qsizetype done = 0;
    // A write may take only part of the bytes, so the next goes on from `done`.
    while (done < png.size()) {
        const ssize_t n = ::write(fd, png.constData() + done, static_cast<std::size_t>(png.size() - done));
        if (n <= 0 && errno != EINTR) break;
        done += n > 0 ? n : 0;
    }
    const bool written = done == png.size();
    // Closed even after a failed write, and checked because an error can surface only here.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) return std::unexpected("Can't write " + file->string() + ".");
    return file;
}

} // namespace kobble::stage
