/*
 * Paints the scenes behind the pets straight onto a caller's painter, or into a new bitmap through
 * image(), which calls draw(). draw() turns the y axis upwards and hands a Canvas to one function
 * per scene, which layers its shapes from back to front. The result depends only on the backdrop
 * and the size: even the night's stars come from a fixed seed, so repeated draws match.
 */
#include "scene/art/Backdrop.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Colour.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kobble::scene {

namespace {

// Shapes in the backdrop's own space: origin bottom left, y up.
struct Canvas {
    QPainter& p;
    double w;
    double h;
    // The shorter side, set in draw(). Suns, moon and clouds are sized by it, so they keep their
    // shape whatever the proportions of the backdrop.
    double s;

    // With y upwards, (x, y) is the lower left corner of the oval's box, not its centre.
    void oval(std::string_view colour, double x, double y, double width, double height, double alpha = 1) const {
        QColor c = hexColour(colour);
        c.setAlphaF(static_cast<float>(alpha));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(x, y, width, height));
    }
    void sky(std::string_view top, std::string_view bottom) const {
        QLinearGradient g(QPointF(0, h), QPointF(0, 0));
        g.setColorAt(0, hexColour(top));
        g.setColorAt(1, hexColour(bottom));
        g.setSpread(QGradient::PadSpread);
        p.fillRect(QRectF(0, 0, w, h), g);
    }
};

void meadow(const Canvas& c) {
    const double w = c.w, h = c.h, s = c.s;
    c.sky("#BFE6F7", "#EAF8FC");
    c.oval("#FFD66B", 0.78 * w, 0.72 * h, 0.16 * s, 0.16 * s);
    struct Cloud { double fx, fy, k; };
    struct Puff { double dx, dy, e; };
    for (const Cloud cloud : {Cloud{0.12, 0.78, 1.0}, Cloud{0.42, 0.86, 0.7}, Cloud{0.62, 0.7, 0.85}}) {
        // For s = 500 and k = 1, a is 60: the first puff is 84 by 60, and the second sits 42 to
        // the right and 9 higher.
        const double a = cloud.k * 0.12 * s;
        for (const Puff puff : {Puff{0, 0, 1.0}, Puff{0.7, 0.25, 0.8}, Puff{1.3, 0, 0.9}})
            c.oval("#FFFFFF", cloud.fx * w + puff.dx * a, cloud.fy * h + 0.6 * puff.dy * a, 1.4 * puff.e * a,
                   puff.e * a, 0.9);
    }
    // The ovals start below the bottom edge, so only their tops show, at 0.30 h, 0.22 h and 0.13
    // h. Painted from highest to lowest, each leaves part of the one behind in view.
    c.oval("#A6E0B9", -0.2 * w, -0.55 * h, 0.9 * w, 0.85 * h);
    c.oval("#8FD3A8", 0.35 * w, -0.6 * h, 0.95 * w, 0.82 * h);
    c.oval("#74C69A", -0.1 * w, -0.82 * h, 1.2 * w, 0.95 * h);
}

void sunset(const Canvas& c) {
    const double w = c.w, h = c.h, s = c.s;
    c.sky("#FF9A62", "#FFE3B3");
    c.oval("#FFF1C9", 0.5 * w - 0.15 * s, 0.18 * h, 0.3 * s, 0.3 * s, 0.95);
    c.oval("#F2994A", -0.25 * w, -0.62 * h, 0.95 * w, 0.9 * h);
    c.oval("#E07A3F", 0.3 * w, -0.66 * h, w, 0.88 * h);
    c.oval("#B9572E", -0.15 * w, -0.86 * h, 1.3 * w, 0.96 * h);
}

void paper(const Canvas& c) {
    const double w = c.w, h = c.h, s = c.s;
    c.p.fillRect(QRectF(0, 0, w, h), hexColour("#FBF6EC"));
    c.oval("#FFD9C2", -0.2 * s, h - 0.45 * s, 0.7 * s, 0.6 * s, 0.55);
    c.oval("#CFE6FF", w - 0.5 * s, -0.15 * s, 0.75 * s, 0.6 * s, 0.55);
    c.oval("#D9F2E1", 0.55 * w, 0.62 * h, 0.35 * s, 0.3 * s, 0.5);
    const double d = std::max(s / 26, 18.0);
    int row = 0;
    // For s = 520, d is 20: rows lie at y = 10, 30, 50, with dots from x = 10 in even rows and
    // from x = 20 in odd ones. The step advances the row number too, which drives both the height
    // and the stagger.
    for (double y = d / 2; y < h; y = d / 2 + ++row * d)
        for (double x = row % 2 == 0 ? d / 2 : d; x < w; x += d) c.oval("#E8DFCF", x - 1.5, y - 1.5, 3, 3);
}

void night(const Canvas& c) {
    const double w = c.w, h = c.h, s = c.s;
    c.sky("#16203D", "#34457A");
    // One star per 9000 square units, within limits: 1200 by 800 gives 106.
    const auto n = static_cast<int>(std::clamp(w * h / 9000, 40.0, 400.0));
    std::uint64_t state = 1592613493ULL;
    const auto draw = [&state] {
        // The unsigned product wraps at 64 bits, which the generator relies on; the value returned
        // runs from 0 to 0.9999.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>((state >> 33) % 10000) / 10000.0;
    };
    for (int i = 0; i < n; ++i) {
        // Separate declarators are evaluated left to right, so the draws have a fixed order.
        // Drawing more or fewer numbers per star, or in another order, would rearrange the whole
        // sky.
        const double u1 = draw(), u2 = draw(), u3 = draw(), u4 = draw();
        const double r = u3 * std::max(s / 500, 1.5) + 1;
        c.oval("#FFFFFF", u1 * w - r, 0.25 * h + u2 * 0.75 * h - r, 2 * r, 2 * r, 0.5 + 0.5 * u4);
    }
    c.oval("#FFF4C9", 0.74 * w, 0.68 * h, 0.14 * s, 0.14 * s);
    // A dark disc of the same size, shifted right and up, covers most of the moon and leaves a
    // crescent at the lower left.
    c.oval("#1E2A4F", 0.74 * w + 0.045 * s, 0.68 * h + 0.02 * s, 0.14 * s, 0.14 * s);
    c.oval("#26335E", -0.2 * w, -0.6 * h, 0.9 * w, 0.82 * h);
    c.oval("#1D284B", 0.3 * w, -0.7 * h, w, 0.9 * h);
}

} // namespace

std::string_view BackdropArt::name(Backdrop backdrop) {
    switch (backdrop) {
    case Backdrop::meadow:
        return content::LK("Meadow");
    case Backdrop::sunset:
        return content::LK("Sunset");
    case Backdrop::paper:
        return content::LK("Paper");
    case Backdrop::night:
        return content::LK("Night sky");
    case Backdrop::green:
        return content::LK("Green screen");
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

render::RGB BackdropArt::ink(Backdrop backdrop) {
    // A new backdrop gets the dark ink unless it is added here.
    const bool dark = backdrop == Backdrop::night || backdrop == Backdrop::green;
    return dark ? render::RGB::white : render::RGB::opaque(0x241F2B);
}

// The caller's transform, hints, pen and brush are restored at the end. No clip is set, and hills
// and blobs reach past `size`, so the caller's device or clip has to end the picture there.
void BackdropArt::draw(Backdrop backdrop, QPainter& painter, QSizeF size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, size.height());
    painter.scale(1, -1);
    const Canvas c{painter, size.width(), size.height(), std::min(size.width(), size.height())};
    switch (backdrop) {
    case Backdrop::meadow: meadow(c); break;
    case Backdrop::sunset: sunset(c); break;
    case Backdrop::paper: paper(c); break;
    case Backdrop::night: night(c); break;
    case Backdrop::green: painter.fillRect(QRectF(0, 0, c.w, c.h), chromaGreen.qColor()); break;
    }
    painter.restore();
}

std::optional<QImage> BackdropArt::image(Backdrop backdrop, QSizeF size, double scale) {
    const double pw = size.width() * scale;
    const double ph = size.height() * scale;
    // NaN would pass every one of the comparisons, and converting it to int is undefined, so
    // finiteness is tested as well.
    if (!std::isfinite(pw) || !std::isfinite(ph) || pw < 1 || ph < 1 || pw > 16384 || ph > 16384) return std::nullopt;
    // Fractions of a pixel are dropped: 100.5 points at scale 1 make 100 pixels, and the rest
    // falls off the right or bottom edge.
    QImage image(static_cast<int>(pw), static_cast<int>(ph), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(backdrop, painter, size);
    return image;
}

} // namespace kobble::scene
