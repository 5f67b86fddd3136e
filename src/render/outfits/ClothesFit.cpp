#include "render/SVGRecorder.hpp"
#include "render/outfits/Clothes.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {

using core::Kind;

const RGB Clothes::gold = RGB::fromHex("#F2C12E");
const RGB Clothes::green = RGB::fromHex("#1E7B3C");
const RGB Clothes::red = RGB::fromHex("#C8102E");
const RGB Clothes::black = RGB::fromHex("#1B1B1B");
const RGB Clothes::white = RGB::fromHex("#FAF7F0");
const RGB Clothes::navy = RGB::fromHex("#22356F");

std::string Clothes::ovalPath(double cx, double cy, double rx, double ry, double angle) {
    const double a = angle * std::numbers::pi / 180;
    std::string out;
    out.reserve(28 * 14);
    for (int i = 0; i < 28; ++i) {
        const double t = i / 28.0 * 2 * std::numbers::pi;
        const double x = cx + rx * std::cos(t) * std::cos(a) - ry * std::sin(t) * std::sin(a);
        const double y = cy + rx * std::cos(t) * std::sin(a) + ry * std::sin(t) * std::cos(a);
        out += i == 0 ? "M" : " L";
        out += SVGRecorder::number(x);
        out += ' ';
        out += SVGRecorder::number(y);
    }
    out += " Z";
    return out;
}

namespace {

constexpr const char* standardTorso = "M33 108 C29 86 40 68 60 68 C80 68 91 86 87 108 Z";

// Two feet ovals of the same size, mirrored about the centre line.
void feet(std::vector<std::string>& out, double leftX, double rightX, double cy, double rx, double ry) {
    out.push_back(Clothes::ovalPath(leftX, cy, rx, ry));
    out.push_back(Clothes::ovalPath(rightX, cy, rx, ry));
}

Clothes::Fit torsoFit(std::string torso, double headY, double headRx, double headRy, double neckline) {
    Clothes::Fit fit{{torso}, {Clothes::ovalPath(60, headY, headRx, headRy)}, torso, neckline};
    return fit;
}

Clothes::Fit banded(const char* body, const char* band, double neckline) {
    return {{body, band}, {}, body, neckline};
}

} // namespace

Clothes::Fit Clothes::fit(Kind kind) {
    switch (kind) {
    case Kind::cat:
    case Kind::raccoon: {
        Fit f = torsoFit(standardTorso, 47, 31.5, 26.5, 70);
        feet(f.exclude, 49, 71, 107, 9.5, 6.5);
        return f;
    }
    case Kind::dog: {
        Fit f = torsoFit(standardTorso, 47, 32.5, 27.5, 71);
        feet(f.exclude, 49, 71, 107, 9.5, 6.5);
        f.exclude.emplace_back("M33 28.5 C19.5 30.5 16.5 56.5 26 67 C33 73 42.5 60 42.5 46 Z");
        f.exclude.emplace_back("M87 28.5 C100.5 30.5 103.5 56.5 94 67 C87 73 77.5 60 77.5 46 Z");
        return f;
    }
    case Kind::frog: {
        Fit f = torsoFit("M34 108 C30 86 42 70 60 70 C78 70 90 86 86 108 Z", 55, 35.5, 20.5, 73);
        feet(f.exclude, 50, 70, 108, 8.5, 5.5);
        return f;
    }
    case Kind::duck: {
        const std::string body = ovalPath(60, 88, 30, 22);
        Fit f{{body}, {ovalPath(60, 46, 27.5, 27.5), ovalPath(33, 88, 8.5, 13.5, 20), ovalPath(87, 88, 8.5, 13.5, -20)},
              body, 71};
        feet(f.exclude, 48, 72, 108, 10.5, 5.5);
        return f;
    }
    case Kind::capybara: {
        const char* torso = "M30 108 C26 84 38 68 60 68 C82 68 94 84 90 108 Z";
        Fit f{{torso},
              {"M52 20.5 H68 A23.5 23.5 0 0 1 91.5 44 V50 A23.5 23.5 0 0 1 68 73.5 H52 A23.5 23.5 0 0 1 28.5 50 V44 "
               "A23.5 23.5 0 0 1 52 20.5 Z"},
              torso, 72};
        feet(f.exclude, 48, 72, 107, 9.5, 6.5);
        return f;
    }
    case Kind::hamster: {
        Fit f = banded("M60 20 C88 20 96 42 94 58 C100 72 98 106 60 108 C22 106 20 72 26 58 C24 42 32 20 60 20 Z",
                       "M10 88 H110 V120 H10 Z", 88);
        feet(f.exclude, 46, 74, 108, 8.5, 5.5);
        return f;
    }
    case Kind::penguin: {
        Fit f = banded("M60 14 C84 14 94 40 94 66 C94 96 82 110 60 110 C38 110 26 96 26 66 C26 40 36 14 60 14 Z",
                       "M10 70 H110 V120 H10 Z", 70);
        feet(f.exclude, 49, 71, 109, 10.5, 5.5);
        return f;
    }
    case Kind::bunny: {
        Fit f = torsoFit(standardTorso, 48, 30.5, 25.5, 71);
        feet(f.exclude, 46, 74, 107, 12.5, 6.5);
        return f;
    }
    case Kind::fox: {
        Fit f = torsoFit(standardTorso, 47, 31.5, 25.5, 70);
        feet(f.exclude, 49, 71, 107, 9.5, 6.5);
        return f;
    }
    case Kind::panda: {
        Fit f = torsoFit(standardTorso, 48, 32.5, 26.5, 71);
        feet(f.exclude, 48, 72, 107, 10.5, 7);
        return f;
    }
    case Kind::owl:
        return banded("M60 16 C86 16 94 42 93 66 C92 96 82 109 60 109 C38 109 28 96 27 66 C26 42 34 16 60 16 Z",
                      "M10 70 H110 V120 H10 Z", 70);
    case Kind::mouse: {
        Fit f = torsoFit("M36 108 C32 88 42 72 60 72 C78 72 88 88 84 108 Z", 49, 29.5, 24.5, 74);
        feet(f.exclude, 50, 70, 108, 8.5, 5.5);
        return f;
    }
    case Kind::parrot:
        return banded("M60 18 C84 18 92 42 91 66 C90 94 80 108 60 108 C40 108 30 94 29 66 C28 42 36 18 60 18 Z",
                      "M10 70 H110 V120 H10 Z", 71);
    case Kind::turtle: {
        const std::string shell = ovalPath(60, 92, 18, 11);
        return {{shell}, {ovalPath(60, 47, 26.5, 23.5)}, shell, 84};
    }
    case Kind::goat: {
        Fit f = torsoFit(standardTorso, 49, 27.5, 27.5, 72);
        feet(f.exclude, 49, 71, 107, 9.5, 6.5);
        f.exclude.emplace_back("M54 69 L60 83.5 L66 69 Z");
        return f;
    }
    case Kind::hedgehog: {
        Fit f = torsoFit("M32 108 C28 84 40 66 60 66 C80 66 92 84 88 108 Z", 51, 28.5, 23.5, 73);
        feet(f.exclude, 49, 71, 108, 8.5, 5.5);
        return f;
    }
    case Kind::otter: {
        Fit f = torsoFit("M36 108 C32 84 42 66 60 66 C78 66 88 84 84 108 Z", 47, 29.5, 24.5, 70);
        feet(f.exclude, 49, 71, 107, 9.5, 6);
        feet(f.exclude, 54, 66, 80, 8, 7);
        return f;
    }
    }
    return {};
}

} // namespace kobble::render
