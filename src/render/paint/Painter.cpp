/*
 * Draws vector shapes and text to one of two targets: a QPainter, or an SVGRecorder that takes
 * down the same calls. The shape methods turn their arguments into a Path and a Paint and meet in
 * shape(), which records them or hands them to paint(). Text, transforms and clips choose the
 * target themselves, testing recorder_ before they touch ctx_. Path data goes through one cache
 * shared by all painters, and on a QPainter each transform or clip is enclosed by a save and a
 * restore.
 */
#include "render/paint/Painter.hpp"

#include "render/paint/Fonts.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <cmath>

namespace kobble::render {

namespace {

// Gives the dash pointer in Paint something to point at for shapes without dashes: shape() and
// paint() dereference it unchecked.
const std::vector<double> noDash;

// Matches the usual miter limit of vector formats: past a ratio of 10 between the miter's length
// and the line width the corner is bevelled.
constexpr double miterLimit = 10;

// Text is laid out at this pixel size and scaled to the requested size, so fractional sizes work.
constexpr int textPixelSize = 64;

QPainterPath qtPath(const Path& path) {
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    for (const PathElement& e : path.elements()) {
        const auto& p = e.points;
        switch (e.type) {
        case PathElement::Type::move:
            out.moveTo(p[0].x, p[0].y);
            break;
        case PathElement::Type::line:
            out.lineTo(p[0].x, p[0].y);
            break;
        case PathElement::Type::quad:
            out.quadTo(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case PathElement::Type::cubic:
            out.cubicTo(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case PathElement::Type::close:
            out.closeSubpath();
            break;
        }
    }
    return out;
}

QTransform qtTransform(const Transform& t) {
    return QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty);
}

// The two opacities multiply, so a colour at 0.5 drawn at 0.5 ends up at 0.25.
QColor withOpacity(const RGB& color, double opacity) {
    QColor c = color.qColor();
    c.setAlphaF(static_cast<float>(std::clamp(color.a * opacity, 0.0, 1.0)));
    return c;
}

Qt::PenCapStyle qtCap(LineCap cap) {
    switch (cap) {
    case LineCap::round:
        return Qt::RoundCap;
    case LineCap::square:
        return Qt::SquareCap;
    case LineCap::butt:
        break;
    }
    return Qt::FlatCap;
}

Qt::PenJoinStyle qtJoin(LineJoin join) {
    switch (join) {
    case LineJoin::round:
        return Qt::RoundJoin;
    case LineJoin::bevel:
        return Qt::BevelJoin;
    case LineJoin::miter:
        break;
    }
    return Qt::SvgMiterJoin;
}

// The most dashes and gaps one stroke may make: the stroker makes them one by one, so a short
// pattern along a very long edge would keep it busy without end.
constexpr double maxDashes = 10000;

// Qt measures dashes in pen widths and wants an even count; an odd list repeats once, as in SVG.
// A list with a negative or non-finite length, adding up to nothing, or making more than
// `maxDashes` dashes and gaps along the path, draws a solid line.
QList<qreal> qtDashes(const std::vector<double>& dash, double width, const QPainterPath& path) {
    // Needs a width above 0, which paint() has checked. A dash list of 6 and 3 at width 2 becomes
    // 3 and 1.5; a single 4 becomes 2 and 2. On a path 30000 long, 2 and 1 would make 20000
    // pieces, above the limit, so the stroke stays solid.
    QList<qreal> out;
    if (dash.empty()) return out;
    double total = 0;
    for (double length : dash) {
        if (!std::isfinite(length) || length < 0) return {};
        total += length;
    }
    if (!(total > 0)) return {};
    // Written as a negation so that an overflowing length draws solid too.
    if (!(path.length() / total * static_cast<double>(dash.size()) <= maxDashes)) return {};
    const int repeats = dash.size() % 2 == 0 ? 1 : 2;
    for (int r = 0; r < repeats; ++r) {
        for (double length : dash)
            out.append(length / width);
    }
    return out;
}

bool visible(const std::optional<RGB>& color) {
    return color && color->a > 0;
}

} // namespace

// Keeps a pointer, so the QPainter must outlive this object. The render hints stay set on it
// afterwards.
Painter::Painter(QPainter& ctx) : ctx_(&ctx) {
    ctx.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

Painter::Painter(std::shared_ptr<SVGRecorder> recorder) : recorder_(std::move(recorder)) {}

PathCache& Painter::cache() {
    static PathCache cache;
    return cache;
}

void Painter::path(std::string_view d, const PathStyle& style) const {
    const auto parsed = cache().path(d);
    shape(*parsed, {style.fill, style.stroke, style.width, style.cap, style.join, style.opacity, &style.dash},
          style.transform);
}

void Painter::rect(double x, double y, double width, double height, const RectStyle& style) const {
    shape(Path::roundedRect(x, y, width, height, style.rx),
          {style.fill, style.stroke, style.width, LineCap::butt, LineJoin::miter, 1, &noDash},
          style.transform);
}

void Painter::circle(double cx, double cy, double r, const CircleStyle& style) const {
    shape(Path::ellipse(cx, cy, r, r),
          {style.fill, style.stroke, style.width, LineCap::butt, LineJoin::miter, style.opacity, &noDash},
          std::nullopt);
}

void Painter::ellipse(double cx, double cy, double rx, double ry, const EllipseStyle& style) const {
    shape(Path::ellipse(cx, cy, rx, ry),
          {style.fill, style.stroke, style.width, LineCap::butt, LineJoin::miter, style.opacity, &noDash},
          style.transform);
}

void Painter::shape(const Path& path, const Paint& p, const std::optional<Transform>& transform) const {
    if (recorder_) {
        const auto record = [&] {
            recorder_->shape(path, p.fill, p.stroke, p.width, p.cap, p.join, p.opacity, *p.dash);
        };
        // The recorder's shape call takes no transform, so the transform is put in force around
        // that one call.
        if (transform) {
            withTransform(transform, record);
        } else {
            record();
        }
        return;
    }
    if (!transform) {
        paint(path, p);
        return;
    }
    ctx_->save();
    // The second argument combines with the transform in force instead of replacing it, so nested
    // placements add up.
    ctx_->setTransform(qtTransform(*transform), true);
    paint(path, p);
    ctx_->restore();
}

void Painter::paint(const Path& path, const Paint& p) const {
    // Written as a negation so that NaN is turned away along with zero and below.
    if (!(p.opacity > 0)) return;
    const bool fill = visible(p.fill);
    const bool stroke = visible(p.stroke) && p.width > 0 && std::isfinite(p.width);
    if (!fill && !stroke) return;
    const QPainterPath qp = qtPath(path);
    // Fill comes before stroke, so the inner half of the outline lies over the fill's edge.
    if (fill) ctx_->fillPath(qp, withOpacity(*p.fill, p.opacity));
    if (stroke) {
        QPen pen(withOpacity(*p.stroke, p.opacity));
        pen.setWidthF(p.width);
        pen.setCapStyle(qtCap(p.cap));
        pen.setJoinStyle(qtJoin(p.join));
        pen.setMiterLimit(miterLimit);
        // With no dashes the pen keeps its default solid line.
        if (const auto dashes = qtDashes(*p.dash, p.width, qp); !dashes.isEmpty()) pen.setDashPattern(dashes);
        ctx_->strokePath(qp, pen);
    }
}

void Painter::text(std::string_view text, double x, double y, double size, RGB color, bool bold) const {
    if (!(color.a > 0)) return;
    if (recorder_) {
        recorder_->text(text, x, y, size, color, bold);
        return;
    }
    if (!(size > 0) || !std::isfinite(size) || !std::isfinite(x) || !std::isfinite(y)) return;
    // A size of 16 gives a scale of 0.25. After the translation the text is drawn at the origin,
    // so (x, y) is the starting point of its baseline.
    const double scale = size / textPixelSize;
    ctx_->save();
    ctx_->translate(x, y);
    ctx_->scale(scale, scale);
    ctx_->setFont(Fonts::artFont(textPixelSize, bold));
    ctx_->setPen(color.qColor());
    ctx_->drawText(QPointF(0, 0), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    ctx_->restore();
}

void Painter::withTransform(const std::optional<Transform>& transform,
                            const std::function<void()>& body) const {
    if (!transform) {
        body();
        return;
    }
    if (recorder_) {
        // The entry is combined with the current transform, so nested calls add up; the pop after
        // the body has to match this push.
        recorder_->transforms.push_back(transform->then(recorder_->current()));
        body();
        recorder_->transforms.pop_back();
        return;
    }
    ctx_->save();
    ctx_->setTransform(qtTransform(*transform), true);
    body();
    ctx_->restore();
}

void Painter::withClip(const std::vector<std::string>& include, const std::vector<std::string>& excluding,
                       const std::function<void()>& body) const {
    if (recorder_) {
        // A recorder with clipping off still gets the shapes, just unclipped.
        if (!recorder_->clipping) {
            body();
            return;
        }
        std::vector<std::shared_ptr<const Path>> in;
        std::vector<std::shared_ptr<const Path>> out;
        for (const auto& text : include)
            in.push_back(cache().path(text));
        for (const auto& text : excluding)
            out.push_back(cache().path(text));
        // endClip takes the value returned here, so the two calls must enclose the body as a pair.
        const int groups = recorder_->beginClip(in, out);
        body();
        recorder_->endClip(groups);
        return;
    }
    ctx_->save();
    // Each clip narrows the one before, so what remains is the area common to all included shapes.
    for (const auto& text : include)
        ctx_->setClipPath(qtPath(*cache().path(text)), Qt::IntersectClip);
    // One cut per excluded shape, so where two of them overlap the overlap stays cut.
    for (const auto& text : excluding) {
        // Under the odd-even rule a point inside both the rectangle and the shape counts twice and
        // falls out, which leaves a hole. The rectangle spans -200 to 400 on both axes in current
        // coordinates, so excluded shapes and whatever the body draws need to lie within it.
        QPainterPath cut;
        cut.setFillRule(Qt::OddEvenFill);
        cut.addRect(-200, -200, 600, 600);
        cut.addPath(qtPath(*cache().path(text)));
        cut.setFillRule(Qt::OddEvenFill);
        ctx_->setClipPath(cut, Qt::IntersectClip);
    }
    body();
    ctx_->restore();
}

} // namespace kobble::render
