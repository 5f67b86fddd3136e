#include "render/paint/SVGPath.hpp"

#include "render/paint/SVGRecorder.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

std::string parsed(std::string_view text) {
    return SVGRecorder::d(SVGPath::path(text));
}

TEST(SVGPath, ReadsPathTextIntoAbsoluteElements) {
    struct Case {
        std::string_view text;
        std::string_view d;
    };
    const Case cases[] = {
        {"", ""},
        {" ,\n\t ", ""},
        {"10 20 30 40", "M10 20 L30 40"},
        {"M0 0 10 0 10 10 0 10", "M0 0 L10 0 L10 10 L0 10"},
        {"m10 10 5 5", "M10 10 L15 15"},
        {"M0,0,L10,10", "M0 0 L10 10"},
        {"M10-5", "M10 -5"},
        {"M0 0L.5.5", "M0 0 L0.5 0.5"},
        {"M1.5.5", "M1.5 0.5"},
        {"M1.5e1 2E+1", "M15 20"},
        {"M+3 -.5", "M3 -0.5"},
        {"M10.004 10.006 L0.125 -0.001", "M10 10.01 L0.13 0"},
        {"L10 10", "L10 10"},
        {"M10 10 h5 v5 H0 V0", "M10 10 L15 10 L15 15 L0 15 L0 0"},
        {"M10 10 c1 1 2 2 3 3 q1 1 2 2", "M10 10 C11 11 12 12 13 13 Q14 14 15 15"},
        {"M10 10 L20 10 z l5 5", "M10 10 L20 10 Z L15 15"},
        {"M0 0 L10 0 Z M5 5 z", "M0 0 L10 0 Z M5 5 Z"},
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0"},
        {"M0 0 L5 5 S10 10 20 0", "M0 0 L5 5 C5 5 10 10 20 0"},
        {"M10 10 Q20 0 30 10 T50 10", "M10 10 Q20 0 30 10 Q40 20 50 10"},
        {"M10 10 Q20 0 30 10 T50 10 T70 10", "M10 10 Q20 0 30 10 Q40 20 50 10 Q60 0 70 10"},
        {"M0 0 L10 0 T20 0", "M0 0 L10 0 Q10 0 20 0"},
        {"M0 0 Q5 5 10 0 L20 0 T30 0", "M0 0 Q5 5 10 0 L20 0 Q20 0 30 0"},
        {"M0 0 C1 1 2 2 3 3 Q4 4 5 5 S6 6 7 7", "M0 0 C1 1 2 2 3 3 Q4 4 5 5 C5 5 6 6 7 7"},
        // Faults end the parse and keep what came before.
        {"M10 10\rL20 20", "M10 10"},
        {"M10 10\r\nL20 20", "M10 10"},
        {"M0 0 L10", "M0 0"},
        {"M1 2 3", "M1 2"},
        {"M0 0 X 10 10", "M0 0"},
        {"M0 0 e 10 10", "M0 0"},
        {"M0 0 Z 10 10", "M0 0 Z"},
        {"M0 0 L- 5", "M0 0"},
        {"M0 0 L. 5", "M0 0"},
        {"M0 0 L1e 5", "M0 0"},
        {"M0 0 L1e999 5", "M0 0"},
        {"M0 0 L5 5 ; L9 9", "M0 0 L5 5"},
        {"M0 0 \xC3\xA9 1 1", "M0 0"},       // an accented letter is an unknown command
        {"M0 0 L1\xCC\x81 2", "M0 0"},       // a digit with a combining accent is one character
        {"M0 0 L\xD9\xA1 2", "M0 0"},        // numeric, but not an ASCII digit
        {"M10 20\xC2\xBD L5 5", ""},         // "20½" is collected and does not convert
        {"M0 0 L1 1\xFF L2 2", "M0 0 L1 1"}, // invalid UTF-8
        {"M0 0 A10 10 0 2 0 20 0", "M0 0"},
        {"M0 0 A10 10 0 1", "M0 0"},
        // Arcs.
        {"M0 0 A10 10 0 1 0 20 0", "M0 0 C0 5.52 4.48 10 10 10 C15.52 10 20 5.52 20 0"},
        {"M0 0 A10 10 0 1020 0", "M0 0 C0 5.52 4.48 10 10 10 C15.52 10 20 5.52 20 0"},
        {"M0 0 a10 10 0 1 0 20 0", "M0 0 C0 5.52 4.48 10 10 10 C15.52 10 20 5.52 20 0"},
        {"M0 0 A1 1 0 0 1 20 0", "M0 0 C0 -5.52 4.48 -10 10 -10 C15.52 -10 20 -5.52 20 0"},
        {"M0 0 A-10 -10 0 0 1 20 0", "M0 0 C0 -5.52 4.48 -10 10 -10 C15.52 -10 20 -5.52 20 0"},
        {"M0 0 A10 10 0 0 1 10 10", "M0 0 C5.52 0 10 4.48 10 10"},
        {"M0 0 A10 10 0 0 1 10 10 L0 0", "M0 0 C5.52 0 10 4.48 10 10 L0 0"},
        {"M0 0 A0 10 0 0 1 20 5", "M0 0 L20 5"},
        {"M5 5 A10 10 0 0 1 5 5", "M5 5 L5 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsed(c.text), c.d) << '"' << c.text << '"';
    }
}

TEST(SVGPath, HalfCircleArcIsTwoQuarterTurnCubics) {
    const Path arc = SVGPath::path("M0 0 A10 10 0 1 0 20 0");
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_EQ(arc.elements()[1].type, PathElement::Type::cubic);
    EXPECT_EQ(arc.elements()[2].type, PathElement::Type::cubic);
    // The arc ends exactly on its end point and passes through the bottom of the circle.
    EXPECT_NEAR(arc.elements()[1].points[2].x, 10, 1e-12);
    EXPECT_NEAR(arc.elements()[1].points[2].y, 10, 1e-12);
    EXPECT_NEAR(arc.elements()[2].points[2].x, 20, 1e-12);
    EXPECT_NEAR(arc.elements()[2].points[2].y, 0, 1e-12);
}

TEST(SVGPath, FullTurnArcHasFourSegmentsAndQuadraticsStayQuadratic) {
    // Nearly a full turn: largeArc from (10, 0) to just below it.
    EXPECT_EQ(SVGPath::path("M10 0 A10 10 0 1 1 10 0.01").size(), 5u);
    const Path q = SVGPath::path("M0 0 Q5 5 10 0");
    EXPECT_EQ(q.elements()[1].type, PathElement::Type::quad);
}

TEST(SVGPath, HostileArcsNeverProduceNonFinitePoints) {
    const char* texts[] = {
        "M0 0 A1e308 1e308 0 0 1 1.7e308 1e308",
        "M-1.7e308 0 A1e-308 1e-308 0 0 1 1.7e308 0",
        "M0 0 A1e200 1e-200 45 1 1 1e100 1e100",
        "M0 0 A1 1 1e308 0 1 5 5",
    };
    for (const char* text : texts) {
        const Path path = SVGPath::path(text);
        for (const PathElement& e : path.elements()) {
            for (std::size_t i = 0; i < e.pointCount(); ++i) {
                EXPECT_TRUE(std::isfinite(e.points[i].x) && std::isfinite(e.points[i].y)) << text;
            }
        }
    }
}

TEST(SVGPath, CapsTheWorkOfOneText) {
    std::string manyElements = "M0 0";
    for (int i = 0; i < 20000; ++i)
        manyElements += i % 2 == 0 ? "h1" : "h-1";
    const Path capped = SVGPath::path(manyElements);
    EXPECT_EQ(capped.size(), SVGPath::maxElements);

    // Past the character cap reading stops, and a number cut off by the cap is not used.
    std::string manyCharacters = "M0 0";
    for (int i = 0; i < 10000; ++i)
        manyCharacters += " 1000 10";
    const Path cut = SVGPath::path(manyCharacters);
    ASSERT_EQ(cut.size(), 1 + (SVGPath::maxCharacters - 4) / 8);
    EXPECT_EQ(cut.elements().back().points[0], (Point{1000, 10}));

    // A flood of combining marks is read no further than a bounded prefix.
    std::string marks = "M0 0 L1 1";
    for (int i = 0; i < 200000; ++i)
        marks += "\xCC\x81";
    EXPECT_EQ(parsed(marks), "M0 0");
    EXPECT_EQ(parsed("M0 0 L5 5" + std::string(1 << 20, ' ') + "L6 6"), "M0 0 L5 5");
}

// Coordinates far beyond the art space, or edges whose lengths add up far beyond it, would keep
// the rasteriser busy for seconds: reading stops at the first point out of reach, control points
// and arcs included.
TEST(SVGPath, StopsAtPointsFarBeyondTheArtSpace) {
    struct Case {
        std::string text;
        std::string d;
    };
    const std::vector<Case> cases = {
        {"M0 0 L100 100 L8e6 8e6 L0 0", "M0 0 L100 100"},
        {"M0 0 L2400 -2400 L2401 0", "M0 0 L2400 -2400"},
        {"M0 0 l1000 0 l1000 0 l1000 0", "M0 0 L1000 0 L2000 0"},
        {"M0 0 H1e9", "M0 0"},
        {"M0 0 V-1e9", "M0 0"},
        {"M5e3 0 L0 0", ""},
        {"M0 0 C0 1e7 10 1e7 10 0", "M0 0"},
        {"M0 0 Q1e7 0 10 0", "M0 0"},
        // Around a huge ellipse the long way; the short way stays near its ends.
        {"M0 0 A1e6 1e6 0 1 1 10 0", "M0 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.text), c.d) << c.text;
    EXPECT_EQ(SVGPath::path("M0 0 A1e6 1e6 0 0 1 10 0").size(), 2u);

    // Long edges back and forth within reach: reading stops once the way is too long.
    std::string back = "M0 0";
    for (int i = 0; i < 40; ++i)
        back += " L2000 0 L0 0";
    EXPECT_EQ(SVGPath::path(back).size(), 1 + static_cast<std::size_t>(SVGPath::maxTravel / 2000));
}

} // namespace
} // namespace kobble::render
