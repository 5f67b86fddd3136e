#pragma once

#include <optional>
#include <string>

namespace kobble::render {

class SVGRecorder;

// The recorded art as one SVG document of the padded 140-unit canvas, on one line: a title makes
// it an accessible image, without one it is hidden from assistive technology.
std::string svgDocument(const SVGRecorder& recorder, bool flipped, const std::optional<std::string>& title);

} // namespace kobble::render
