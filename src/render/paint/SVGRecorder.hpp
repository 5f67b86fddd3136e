#pragma once

#include "render/paint/Painter.hpp"

#include <string>
#include <vector>

namespace kobble::render {

// Turns a painter's drawing into SVG element texts, in drawing order, instead of pixels. Its
// creator wraps `elements` into a document. Shared by reference by every copy of the painter
// that carries it; belongs to one drawing on one thread.
class SVGRecorder {
public:
    explicit SVGRecorder(bool clipping) : clipping(clipping) {}

    std::vector<std::string> elements;
    // The transform stack; the last entry is the current transform.
    std::vector<Transform> transforms{Transform::identity()};
    // Off: the painter's clips record nothing and the art is exported unclipped.
    bool clipping;
    // Clip paths defined so far; names the next one "k<clipCount>".
    int clipCount = 0;

    // Appends at most one "path" element: nothing when neither fill nor stroke shows or the
    // opacity is 0 or less.
    void shape(const Path& path, const std::optional<RGB>& fill, const std::optional<RGB>& stroke,
               double width, LineCap cap, LineJoin join, double opacity, const std::vector<double>& dash);
    // Defines one clip path per include path and one per excluded path, opening a clipped group
    // for each; returns the number of groups opened.
    int beginClip(const std::vector<std::shared_ptr<const Path>>& include,
                  const std::vector<std::shared_ptr<const Path>>& excluding);
    // Closes `groups` groups.
    void endClip(int groups);
    // Appends a "text" element (the colour's alpha is not recorded).
    void text(std::string_view text, double x, double y, double size, const RGB& color, bool bold);

    // The current transform: the last of `transforms`, or the identity.
    Transform current() const;
    // " transform=\"matrix(a b c d tx ty)\"" of the current transform, or "" for the identity.
    std::string transformAttribute() const;

    // Path data: absolute M, L, Q, C and Z elements with numbers in `number`'s form.
    static std::string d(const Path& path);
    // "#RRGGBB".
    static std::string color(const RGB& color);
    // The value rounded to hundredths (halves away from zero): whole numbers as integers, others
    // as printf "%g" in the C locale; "-0" is written "0". Non-finite values are written "0".
    static std::string number(double value);
};

} // namespace kobble::render
