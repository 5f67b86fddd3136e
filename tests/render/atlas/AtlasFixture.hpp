/*
 * Gives the atlas tests their shared setup: the fonts from the source tree, a painter whose marks
 * end up in a recorder, a blank image to draw into and a directory for saved pictures. The font
 * and image helpers bring up the GUI application first, so a test can call them in any order.
 */
#pragma once

#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasTerrainCache.hpp"
#include "render/fixtures/Canvas.hpp"
#include "render/theme/FontLibrary.hpp"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>

namespace kobble::render::atlas::test {

inline std::shared_ptr<const FontLibrary> shippedFonts() {
    render::test::ensureGuiApplication();
    // Loaded on the first call and shared by later ones. The static sits below the application
    // call because its initialiser runs when control reaches it.
    static const auto fonts = FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    return fonts;
}

// A painter recording into `recorder` over a w × h canvas.
inline AtlasPainter recordingPainter(const std::shared_ptr<AtlasTerrainRecorder>& recorder, double w, double h,
                                     bool dark = false, int detail = 0) {
    AtlasPainter painter = AtlasPainter::over(AtlasPaintContext::recording(recorder), w, h, dark, detail);
    painter.fonts = shippedFonts();
    return painter;
}

// A transparent image of `width` × `height` pixels with `draw` painted into it.
template <class Draw>
QImage picture(int width, int height, Draw&& draw) {
    render::test::ensureGuiApplication();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. Without the fill, two equal drawings could compare
    // unequal.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    draw(painter);
    return image;
}

// build/test-artifacts/render/atlas.
inline std::filesystem::path atlasOutputDir() {
    const std::filesystem::path dir = render::test::outputDir() / "atlas";
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace kobble::render::atlas::test
