/*
 * Converts a decoded video frame to an RGB picture of the wanted size by reading one source pixel
 * for each output pixel. framePicture maps the frame into memory, YuvToRgb::of picks the factors
 * for its colour space and range, and rgb applies them to each sample.
 */
#include "ui/share/playback/FramePicture.hpp"

#include <QVideoFrameFormat>
#include <algorithm>
#include <cstdint>

namespace kobble::ui {
namespace {

// From Y'CbCr to R'G'B': the luma's offset and scale, then how Cr adds to red, Cb and Cr take from
// green, and Cb adds to blue.
struct YuvToRgb {
    float black, luma, redV, greenU, greenV, blueU;

    static YuvToRgb of(const QVideoFrameFormat& format) {
        const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
        // Limited range keeps luma in 16 to 235 and chroma in 16 to 240, so their 219 and 224
        // steps are stretched to 255: luma 235 becomes (235 - 16) * 255 / 219 = 255.
        const float black = full ? 0 : 16;
        const float luma = full ? 1 : 255.0f / 219;
        const float chroma = full ? 1 : 255.0f / 224;
        if (format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709)
            return {black, luma, 1.5748f * chroma, 0.1873f * chroma, 0.4681f * chroma, 1.8556f * chroma};
        // The BT.601 factors serve every colour space other than BT.709, an undefined one
        // included.
        return {black, luma, 1.402f * chroma, 0.3441f * chroma, 0.7141f * chroma, 1.772f * chroma};
    }

    QRgb rgb(int y, int u, int v) const {
        const float l = (static_cast<float>(y) - black) * luma;
        const float cb = static_cast<float>(u) - 128;
        const float cr = static_cast<float>(v) - 128;
        // Adding 0.5 makes the cast round. The clamp is needed because samples can combine to a
        // colour outside RGB: in full range with BT.601, y 255 and v 255 give a red of 433.
        const auto channel = [](float value) { return std::clamp(static_cast<int>(value + 0.5f), 0, 255); };
        return qRgb(channel(l + redV * cr), channel(l - greenU * cb - greenV * cr), channel(l + blueU * cb));
    }
};

} // namespace

QImage framePicture(const QVideoFrame& frame, QSize size) {
    if (size.isEmpty() || !frame.isValid()) return {};
    const auto format = frame.pixelFormat();
    const bool planar = format == QVideoFrameFormat::Format_YUV420P;
    // map() is not const, so it needs a handle of its own; the copy shares the frame's pixels.
    QVideoFrame read = frame;
    // The format is tested first, so a frame of another format is never mapped and this branch has
    // nothing to unmap.
    if ((!planar && format != QVideoFrameFormat::Format_NV12) || !read.map(QVideoFrame::ReadOnly)) {
        const QImage whole = frame.toImage();
        return whole.isNull() ? whole : whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const YuvToRgb colours = YuvToRgb::of(frame.surfaceFormat());
    const int width = frame.width();
    const int height = frame.height();
    QImage picture(size, QImage::Format_RGB32);
    // Sampling at centres keeps the picture from shifting to one side: 1080 source rows shown in
    // 540 read row 1 for the first and row 1079 for the last.
    for (int row = 0; row < size.height(); ++row) {
        // The source pixel under the centre of each pixel of the picture.
        const int y =
            std::min(height - 1, static_cast<int>((2 * row + 1) * static_cast<std::int64_t>(height) /
                                                  (2 * size.height())));
        const uchar* lumaRow = read.bits(0) + y * read.bytesPerLine(0);
        // Chroma has half the luma's rows and columns, so luma rows 6 and 7 both read chroma row
        // 3.
        const uchar* chromaRow = read.bits(1) + (y / 2) * read.bytesPerLine(1);
        const uchar* redRow = planar ? read.bits(2) + (y / 2) * read.bytesPerLine(2) : nullptr;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < size.width(); ++column) {
            const int x =
                std::min(width - 1, static_cast<int>((2 * column + 1) * static_cast<std::int64_t>(width) /
                                                     (2 * size.width())));
            // NV12 stores Cb and Cr in turn, so x / 2 * 2 finds the start of the pair: x = 7 reads
            // bytes 6 and 7, where the planar format reads byte 3 of each plane.
            const int u = planar ? chromaRow[x / 2] : chromaRow[x / 2 * 2];
            const int v = planar ? redRow[x / 2] : chromaRow[x / 2 * 2 + 1];
            out[column] = colours.rgb(lumaRow[x], u, v);
        }
    }
    // The row pointers end here; the picture has its own pixels.
    read.unmap();
    return picture;
}

} // namespace kobble::ui
