#pragma once

#include "render/paint/Path.hpp"
#include "render/paint/PathCache.hpp"
#include "render/paint/RGB.hpp"
#include "render/paint/Transform.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace kobble::render {

class SVGRecorder;

enum class LineCap { butt = 0, round = 1, square = 2 };
enum class LineJoin { miter = 0, round = 1, bevel = 2 };

// Arguments of Painter::path. Written with designated initialisers in this order (every member
// has a default, so any may be left out), e.g.
// `{.fill = pal.fur, .stroke = pal.ink, .width = 2.5, .join = LineJoin::round}`.
struct PathStyle {
    std::optional<RGB> fill{};
    std::optional<RGB> stroke{};
    double width = 0;
    LineCap cap = LineCap::butt;
    LineJoin join = LineJoin::miter;
    double opacity = 1;
    std::vector<double> dash{}; // empty: a solid line
    std::optional<Transform> transform{};
};

// Arguments of Painter::rect: strokes are butt-capped, miter-joined, undashed, opacity 1.
struct RectStyle {
    double rx = 0;
    std::optional<RGB> fill{};
    std::optional<RGB> stroke{};
    double width = 0;
    std::optional<Transform> transform{};
};

// Arguments of Painter::circle: no transform; butt caps, miter joins, no dash.
struct CircleStyle {
    std::optional<RGB> fill{};
    std::optional<RGB> stroke{};
    double width = 0;
    double opacity = 1;
};

// Arguments of Painter::ellipse: butt caps, miter joins, no dash.
struct EllipseStyle {
    std::optional<RGB> fill{};
    std::optional<RGB> stroke{};
    double width = 0;
    double opacity = 1;
    std::optional<Transform> transform{};
};

// The one drawing interface of all art drawn in code, in the 120 by 120 art space (origin top
// left, y downwards). A painter either paints through a QPainter whose transform the creator has
// already set up for the art space, or, when it carries an SVG recorder, records every
// primitive, transform and clip as SVG elements and paints nothing. Copies share the QPainter
// and the recorder; a painter belongs to one drawing on one thread at a time.
//
// Nothing reports failure: invisible colours, widths or opacities draw nothing, and unreadable
// path text draws what was read before the fault.
class Painter {
public:
    // Paints into `ctx`, which must outlive the painter and its copies. Turns on antialiasing.
    explicit Painter(QPainter& ctx);
    // Records into `recorder` and paints nothing.
    explicit Painter(std::shared_ptr<SVGRecorder> recorder);

    // The shape of SVG path-data text `d` (through the path cache).
    void path(std::string_view d, const PathStyle& style) const;
    // A rectangle with corner radius min(rx, width / 2, height / 2).
    void rect(double x, double y, double width, double height, const RectStyle& style) const;
    void circle(double cx, double cy, double r, const CircleStyle& style) const;
    void ellipse(double cx, double cy, double rx, double ry, const EllipseStyle& style) const;
    // `text` with the left end of its baseline at (x, y), in the bundled sans-serif font of the
    // given size; the colour's alpha is used. Needs a QGuiApplication when painting.
    void text(std::string_view text, double x, double y, double size, RGB color, bool bold) const;

    // Runs `body` with `transform` applied before the transforms already in force; with no
    // transform, just runs it.
    void withTransform(const std::optional<Transform>& transform, const std::function<void()>& body) const;
    // Runs `body` clipped to the intersection of the `include` shapes, minus the `excluding`
    // shapes (all of each, also where two of them overlap). A recorder whose clipping is off records
    // the body unclipped.
    void withClip(const std::vector<std::string>& include, const std::vector<std::string>& excluding,
                  const std::function<void()>& body) const;

    // Shared by every painter in the process.
    static PathCache& cache();

    QPainter* context() const { return ctx_; }
    const std::shared_ptr<SVGRecorder>& recorder() const { return recorder_; }

private:
    struct Paint {
        std::optional<RGB> fill{};
        std::optional<RGB> stroke{};
        double width;
        LineCap cap;
        LineJoin join;
        double opacity;
        const std::vector<double>* dash;
    };
    void shape(const Path& path, const Paint& paint, const std::optional<Transform>& transform) const;
    void paint(const Path& path, const Paint& paint) const;

    QPainter* ctx_ = nullptr;
    std::shared_ptr<SVGRecorder> recorder_;
};

} // namespace kobble::render
