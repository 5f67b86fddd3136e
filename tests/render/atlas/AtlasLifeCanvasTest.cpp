#include "render/atlas/AtlasLifeCanvas.hpp"
#include "render/atlas/AtlasLifeMoment.hpp"
#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasFixture.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Place;

std::vector<Place> twoTrails() { return {*Place::withID("pebble-lake"), *Place::withID("sunny-cove")}; }

AtlasLifeFrame frameAt(double t, double scale = 1, QPointF origin = {}, bool dark = false) {
    return {.size = QSizeF(540, 450), .scale = scale, .origin = origin, .dark = dark, .detail = 2, .t = t,
            .trails = twoTrails()};
}

// The frame as the painters draw it straight onto the image, every mark live.
QImage drawnLive(const AtlasLifeFrame& frame, double pixelRatio) {
    const QSize pixels(static_cast<int>(std::ceil(frame.size.width() * pixelRatio)),
                       static_cast<int>(std::ceil(frame.size.height() * pixelRatio)));
    return test::picture(pixels.width(), pixels.height(), [&](QPainter& painter) {
        painter.scale(pixelRatio, pixelRatio);
        painter.translate(-frame.origin);
        painter.scale(frame.scale, frame.scale);
        AtlasPainter life = AtlasPainter::over(AtlasPaintContext::live(painter), frame.size.width(),
                                               frame.size.height(), frame.dark, frame.detail);
        life.visible = QRectF(frame.origin / frame.scale, frame.size / frame.scale);
        AtlasLifeMoment(life, frame.t).life(frame.trails);
    });
}

struct Difference {
    int lit = 0;    // pixels either image draws
    int far = 0;    // of them, pixels a channel of which differs by more than a quarter
    double mean = 0; // over all channels of all pixels, in 255ths
};

Difference between(const QImage& a, const QImage& b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.lit += qAlpha(p) > 0 || qAlpha(q) > 0;
            d.far += most > 64;
            sum += most;
        }
    d.mean = sum / (a.width() * a.height());
    return d;
}

// What the canvas keeps between frames changes no frame: the foam's strip and the clouds' pictures
// give the picture the painters draw, but for the edges of a few dashes.
TEST(AtlasLifeCanvas, PaintsTheLifeAsThePaintersDrawIt) {
    struct Case {
        const char* name;
        AtlasLifeFrame frame;
        double pixelRatio;
    };
    const Case cases[] = {
        {"the whole map", frameAt(12.5), 1},
        {"dark, later", frameAt(47.9, 1, {}, true), 1},
        {"zoomed and panned by fractions of a point", frameAt(3.3, 2.3, {200.5, 130.25}), 1},
        {"on a screen of two pixels a point", frameAt(3.3), 2},
        {"closest, dark, a pixel and a half a point", frameAt(21, 3.4, {900, 700}, true), 1.5},
    };
    for (const Case& c : cases) {
        AtlasLifeCanvas canvas;
        const QImage painted = canvas.paint(c.frame, c.pixelRatio);
        const QImage live = drawnLive(c.frame, c.pixelRatio);
        ASSERT_EQ(painted.size(), live.size()) << c.name;
        // Kept to look at side by side.
        const std::string file = std::string(c.name).substr(0, std::string(c.name).find(','));
        EXPECT_TRUE(render::test::savePicture(painted, test::atlasOutputDir() / ("life canvas " + file + ".png")));
        EXPECT_TRUE(render::test::savePicture(live, test::atlasOutputDir() / ("life live " + file + ".png")));
        const Difference d = between(painted, live);
        EXPECT_GT(d.lit, 1000) << c.name;
        EXPECT_LT(d.far, d.lit / 200) << c.name;
        EXPECT_LT(d.mean, 0.2) << c.name;
    }
}

// A canvas painting frame after frame, the view panned, zoomed, darkened and resized between them,
// paints each as a canvas of its own would.
TEST(AtlasLifeCanvas, EachFrameIsItsOwn) {
    AtlasLifeFrame resized = frameAt(9);
    resized.size = QSizeF(300, 250);
    const struct {
        AtlasLifeFrame frame;
        double pixelRatio;
    } frames[] = {{frameAt(1), 1},           {frameAt(1.04), 1},   {frameAt(1.08, 1.6, {40, 30}), 1},
                  {frameAt(1.08, 1.6, {41.3, 30}), 1}, {frameAt(5, 1.6, {41.3, 30}, true), 1},
                  {frameAt(5), 2},           {resized, 1},          {frameAt(1), 1}};
    AtlasLifeCanvas canvas;
    std::vector<QImage> held;
    for (const auto& [frame, ratio] : frames) {
        const QImage painted = canvas.paint(frame, ratio);
        EXPECT_EQ(painted, AtlasLifeCanvas().paint(frame, ratio)) << frame.t << ' ' << frame.scale;
        held.push_back(painted);
    }
    // An image still shown is never painted over.
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(held[i], AtlasLifeCanvas().paint(frames[i].frame, frames[i].pixelRatio)) << i;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
