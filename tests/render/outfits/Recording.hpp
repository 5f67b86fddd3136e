/*
 * Turns a drawing function into a list of SVG element texts and offers helpers to search it.
 */
#pragma once

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::render::test {

// The SVG elements that `draw` records.
inline std::vector<std::string> record(const std::function<void(const Painter&)>& draw) {
    // Shared with the painter, so the elements can still be read after the temporary painter is
    // gone.
    auto recorder = std::make_shared<SVGRecorder>(true);
    draw(Painter(recorder));
    return recorder->elements;
}

inline int countContaining(const std::vector<std::string>& elements, std::string_view text) {
    // Counts elements, not hits: one that holds the text twice adds one.
    return static_cast<int>(
        std::ranges::count_if(elements, [&](const std::string& e) { return e.find(text) != std::string::npos; }));
}

// The attribute name and both quotes are included, so a stroke of the same colour does not match.
inline std::string fillOf(const RGB& colour) {
    return "fill=\"" + SVGRecorder::color(colour) + "\"";
}

inline std::string strokeOf(const RGB& colour) {
    return "stroke=\"" + SVGRecorder::color(colour) + "\"";
}

} // namespace kobble::render::test
