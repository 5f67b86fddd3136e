/*
 * Turns painter calls into SVG element strings, appended to one list in drawing order. Each shape
 * and text carries its full transform as its own attribute, so the groups opened for clipping need
 * none, and clip paths and shapes share one coordinate space. `beginClip` opens nested groups and
 * returns their count, which `endClip` must get back once the clipped drawing is done, to keep the
 * markup balanced.
 */
#include "render/paint/SVGRecorder.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace kobble::render {

namespace {

// The value goes in unescaped, so it must hold no quote, ampersand or `<`; callers here pass
// numbers, ids, hex colours, path data and fixed words.
void attribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// Puts no space before the first point, so the numbers join the command letter that `d` wrote: M
// and (10, 20) give "M10 20".
void appendPoints(std::string& out, const PathElement& e) {
    for (std::size_t i = 0; i < e.pointCount(); ++i) {
        if (i > 0) out += ' ';
        out += SVGRecorder::number(e.points[i].x);
        out += ' ';
        out += SVGRecorder::number(e.points[i].y);
    }
}

// Meant for element content, where `>` and quotes may stand as they are; an attribute value would
// need its quotes escaped too.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string SVGRecorder::number(double value) {
    const double rounded = std::round(value * 100) / 100;
    // Tested after the multiplication, so a finite value that overflows there, such as 1e307, is
    // written "0" too.
    if (!std::isfinite(rounded)) return "0";
    // Large enough for both forms, so `ec` needs no check: an integer takes at most 20 characters,
    // and six significant digits with sign and exponent take fewer.
    char buffer[64];
    // Whole values within the 64-bit range print as integers; -0 prints as 0.
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 9.2e18) {
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(rounded));
        return std::string(buffer, end);
    }
    // to_chars with a precision prints exactly as printf "%.6g" in the C locale.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general, 6);
    // Six significant digits keep hundredths only below 10000: 1234.56 stays, 12345.67 becomes
    // "12345.7".
    return std::string(buffer, end);
}

std::string SVGRecorder::color(const RGB& color) {
    return color.hex();
}

std::string SVGRecorder::d(const Path& path) {
    std::string out;
    for (const PathElement& e : path.elements()) {
        if (!out.empty()) out += ' ';
        switch (e.type) {
        case PathElement::Type::move:
            out += 'M';
            break;
        case PathElement::Type::line:
            out += 'L';
            break;
        case PathElement::Type::quad:
            out += 'Q';
            break;
        case PathElement::Type::cubic:
            out += 'C';
            break;
        case PathElement::Type::close:
            out += 'Z';
            break;
        }
        appendPoints(out, e);
    }
    return out;
}

Transform SVGRecorder::current() const {
    return transforms.empty() ? Transform::identity() : transforms.back();
}

std::string SVGRecorder::transformAttribute() const {
    const Transform t = current();
    if (t.isIdentity()) return {};
    std::string value = "matrix(";
    for (double n : {t.a, t.b, t.c, t.d, t.tx, t.ty}) {
        // "matrix(" is 7 characters, so a longer string already holds a number and needs a
        // separator.
        if (value.size() > 7) value += ' ';
        value += number(n);
    }
    value += ')';
    std::string out;
    attribute(out, "transform", value);
    return out;
}

void SVGRecorder::shape(const Path& path, const std::optional<RGB>& fill, const std::optional<RGB>& stroke,
                        double width, LineCap cap, LineJoin join, double opacity,
                        const std::vector<double>& dash) {
    const bool fillShows = fill && fill->a > 0;
    const bool strokeShows = stroke && stroke->a > 0 && width > 0;
    // The negated test also drops a NaN opacity, which `opacity <= 0` would let through.
    if (!(opacity > 0) || (!fillShows && !strokeShows)) return;

    std::string e = "<path";
    attribute(e, "d", d(path));
    // `none` has to be spelled out because SVG fills a path with black by default; a missing
    // stroke needs no attribute.
    attribute(e, "fill", fillShows ? color(*fill) : "none");
    if (fillShows && fill->a < 1) attribute(e, "fill-opacity", number(fill->a));
    if (strokeShows) {
        attribute(e, "stroke", color(*stroke));
        attribute(e, "stroke-width", number(width));
        if (stroke->a < 1) attribute(e, "stroke-opacity", number(stroke->a));
        // Other caps and joins are left to SVG's defaults, butt and miter.
        if (cap == LineCap::round) attribute(e, "stroke-linecap", "round");
        if (cap == LineCap::square) attribute(e, "stroke-linecap", "square");
        if (join == LineJoin::round) attribute(e, "stroke-linejoin", "round");
        if (join == LineJoin::bevel) attribute(e, "stroke-linejoin", "bevel");
        if (!dash.empty()) {
            std::string lengths;
            for (double length : dash) {
                if (!lengths.empty()) lengths += ' ';
                lengths += number(length);
            }
            attribute(e, "stroke-dasharray", lengths);
        }
    }
    // Fades fill and stroke as one image, unlike the two alphas above, so the fill does not show
    // through the stroke.
    if (opacity < 1) attribute(e, "opacity", number(opacity));
    e += transformAttribute();
    e += "/>";
    elements.push_back(std::move(e));
}

int SVGRecorder::beginClip(const std::vector<std::shared_ptr<const Path>>& include,
                           const std::vector<std::shared_ptr<const Path>>& excluding) {
    int groups = 0;
    // Each call opens its group inside the previous one, so clips intersect: a drawing shows only
    // where all of them let it.
    const auto open = [&](const std::string& content) {
        // Ids come from a counter that `endClip` leaves alone, so the id of a closed group is not
        // given out again.
        const std::string id = "k" + std::to_string(clipCount++);
        std::string def = "<clipPath";
        attribute(def, "id", id);
        def += '>';
        def += content;
        def += "</clipPath>";
        elements.push_back(std::move(def));
        std::string group = "<g";
        attribute(group, "clip-path", "url(#" + id + ")");
        group += '>';
        elements.push_back(std::move(group));
        ++groups;
    };
    for (const auto& path : include) {
        std::string content = "<path";
        attribute(content, "d", d(*path));
        content += transformAttribute() + "/>";
        open(content);
    }
    // One group per excluded shape: the cut is their union even where they overlap.
    for (const auto& path : excluding) {
        std::string content = "<path";
        attribute(content, "clip-rule", "evenodd");
        // With even-odd, a point in the rectangle but outside a simple shape is enclosed once and
        // kept, while one inside the shape is enclosed twice and cut. The rectangle, 600 units on
        // a side, also bounds what shows.
        attribute(content, "d", "M-200 -200 H400 V400 H-200 Z " + d(*path));
        content += transformAttribute() + "/>";
        open(content);
    }
    return groups;
}

void SVGRecorder::endClip(int groups) {
    for (int i = 0; i < groups; ++i)
        elements.emplace_back("</g>");
}

void SVGRecorder::text(std::string_view text, double x, double y, double size, const RGB& fill, bool bold) {
    std::string e = "<text";
    attribute(e, "x", number(x));
    attribute(e, "y", number(y));
    attribute(e, "font-size", number(size));
    attribute(e, "font-weight", bold ? "700" : "400");
    attribute(e, "font-family", "system-ui, -apple-system, sans-serif");
    attribute(e, "fill", color(fill));
    e += transformAttribute();
    e += '>';
    e += escaped(text);
    e += "</text>";
    elements.push_back(std::move(e));
}

} // namespace kobble::render
