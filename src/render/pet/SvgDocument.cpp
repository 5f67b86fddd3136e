/*
 * Wraps recorded elements in an SVG root and one group that applies the padding and the optional
 * mirroring, keeping the recorded order because later elements paint over earlier ones.
 */
#include "render/pet/SvgDocument.hpp"

#include "render/paint/SVGRecorder.hpp"
#include "render/pet/PetArtwork.hpp"

namespace kobble::render {
namespace {

// "&" and "<" escaped, as in the recorder's text elements.
std::string escaped(const std::string& text) {
    std::string out;
    // Working byte by byte leaves UTF-8 intact, since neither character can occur inside a
    // multibyte sequence.
    for (const char ch : text) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else
            out += ch;
    }
    return out;
}

} // namespace

std::string svgDocument(const SVGRecorder& recorder, bool flipped, const std::optional<std::string>& title) {
    const std::string side = SVGRecorder::number(PetArtwork::canvasUnits);
    const std::string pad = SVGRecorder::number(PetArtwork::padding);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + side + " " + side + "\" ";
    out += title ? "role=\"img\"><title>" + escaped(*title) + "</title>" : "aria-hidden=\"true\">";
    out += "<g transform=\"translate(";
    // Mirrors after padding, as the bitmap does: art x 0 lands on 140 - 10 = 130.
    if (flipped) out += side + " 0) scale(-1 1) translate(";
    out += pad + " " + pad + ")\">";
    for (const auto& element : recorder.elements)
        out += element;
    out += "</g></svg>\n";
    return out;
}

} // namespace kobble::render
