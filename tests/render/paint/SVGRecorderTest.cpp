/*
 * Draws through Painter into an SVGRecorder and compares the recorded elements with exact SVG
 * text, so attribute order, omitted defaults and number rounding are all pinned. Recording pairs a
 * recorder with a painter that writes to it. A test draws with the painter and then reads the
 * recorder's elements, transform stack and clip count. Clip ids count up within one recorder, so
 * each scene with clips starts from a fresh Recording.
 */
#include "render/paint/SVGRecorder.hpp"

#include "render/paint/Painter.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

// Two lines and a closing edge, so the outline is a triangle.
const char* const square = "M0 0 L10 0 L10 10 Z";
const RGB red{1, 0, 0, 1};
// Given in lower case but expected as #241F2B in the output: colours are written from their
// components, not copied from the input text.
const RGB ink = RGB::fromHex("#241f2b");

struct Recording {
    // Must stay declared before painter. Members are initialised in declaration order, and painter
    // is built from this pointer.
    std::shared_ptr<SVGRecorder> recorder;
    Painter painter;

    explicit Recording(bool clipping = true)
        : recorder(std::make_shared<SVGRecorder>(clipping)), painter(recorder) {}

    // Refers to the recorder's live list, so later drawing shows up in it. The reference must not
    // outlive the recorder.
    const std::vector<std::string>& elements() const { return recorder->elements; }
};

TEST(SVGRecorder, WritesNumbersRoundedToHundredths) {
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero, so 0.125 gives 0.13 and -0.125 gives -0.13. A value that rounds
    // to zero loses its minus sign. At most six significant digits are kept, so 12345.67 becomes
    // 12345.7 and larger values turn to exponents. Infinity and NaN become 0.
    const Case cases[] = {
        {10.004, "10"},
        {10.006, "10.01"},
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {-0.001, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {12.25, "12.25"},
        {-3.75, "-3.75"},
        {100, "100"},
        {-7, "-7"},
        {12345.67, "12345.7"},
        {1234567.25, "1.23457e+06"},
        {1e300, "1e+300"},
        {-1e19, "-1e+19"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SVGRecorder::number(c.value), c.text) << c.value;
    }
}

TEST(SVGRecorder, ShapeAttributesInOrder) {
    struct Case {
        PathStyle style;
        const char* element; // empty: nothing recorded
    };
    // Colour alpha goes into fill-opacity or stroke-opacity, while the style's opacity has its own
    // attribute; the two are not multiplied together. An opaque value, butt caps, miter joins and
    // an empty dash list write nothing. A stroke without a fill needs fill="none", because SVG
    // fills shapes black by default.
    const Case cases[] = {
        {{.fill = red}, R"x(<path d="M0 0 L10 0 L10 10 Z" fill="#FF0000"/>)x"},
        {{.fill = RGB{1, 0, 0, 0.5}},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="#FF0000" fill-opacity="0.5"/>)x"},
        {{.fill = RGB{1, 0, 0, 0.5}, .opacity = 0.25},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="#FF0000" fill-opacity="0.5" opacity="0.25"/>)x"},
        {{.stroke = ink, .width = 0}, ""},
        {{.fill = red, .stroke = RGB{0, 0, 0, 0}, .width = 3},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="#FF0000"/>)x"},
        {{.fill = red, .opacity = 0}, ""},
        {{.fill = RGB::clear}, ""},
        {{}, ""},
        {{.stroke = ink, .width = 2},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="none" stroke="#241F2B" stroke-width="2"/>)x"},
        {{.stroke = ink, .width = 2, .cap = LineCap::butt, .join = LineJoin::miter, .dash = {}},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="none" stroke="#241F2B" stroke-width="2"/>)x"},
        {{.fill = RGB::white,
          .stroke = RGB{0, 0, 0, 0.5},
          .width = 2.5,
          .cap = LineCap::round,
          .join = LineJoin::bevel,
          .opacity = 0.5,
          .dash = {3, 1.5},
          .transform = Transform::translation(10, 10)},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="#FFFFFF" stroke="#000000" stroke-width="2.5" stroke-opacity="0.5" stroke-linecap="round" stroke-linejoin="bevel" stroke-dasharray="3 1.5" opacity="0.5" transform="matrix(1 0 0 1 10 10)"/>)x"},
        {{.stroke = ink, .width = 1, .cap = LineCap::square, .join = LineJoin::round},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="none" stroke="#241F2B" stroke-width="1" stroke-linecap="square" stroke-linejoin="round"/>)x"},
        // The opacity is written even when only the fill shows.
        {{.fill = red, .stroke = ink, .width = 0, .opacity = 0.5},
         R"x(<path d="M0 0 L10 0 L10 10 Z" fill="#FF0000" opacity="0.5"/>)x"},
    };
    for (const auto& c : cases) {
        Recording r;
        r.painter.path(square, c.style);
        if (*c.element == '\0') {
            // The message is evaluated only when the check fails, and then the list has an
            // element, so front() is valid.
            EXPECT_TRUE(r.elements().empty()) << r.elements().front();
        } else {
            // ASSERT leaves the test on a mismatch, so front() below is never called on an empty
            // list.
            ASSERT_EQ(r.elements().size(), 1u) << c.element;
            EXPECT_EQ(r.elements().front(), c.element);
        }
        // A style with its own transform must leave the stack at its single base entry, or later
        // shapes would inherit the transform.
        EXPECT_EQ(r.recorder->transforms.size(), 1u);
    }
}

TEST(SVGRecorder, RectCircleAndEllipsePaths) {
    Recording r;
    r.painter.rect(10, 20, 30, 40, {.fill = red});
    // The radius is limited to half the shorter side, so 50 becomes 5. A curve's control point
    // lies about 0.5523 of the radius along, which gives 15 + 2.76 = 17.76.
    r.painter.rect(0, 0, 20, 10, {.rx = 50, .fill = red});
    // The path numbers and the stroke width stay unscaled in the output. The doubling appears only
    // in the matrix.
    r.painter.rect(0, 0, 10, 10, {.rx = 2, .stroke = ink, .width = 1, .transform = Transform::scaling(2, 2)});
    r.painter.circle(60, 60, 10, {.fill = red, .opacity = 0.5});
    r.painter.ellipse(60, 60, 20, 10, {.stroke = ink, .width = 1.5});
    // No fill and no stroke width leave nothing to record, so six calls give five elements.
    r.painter.circle(0, 0, 5, {.stroke = ink, .width = 0});
    const std::vector<std::string> expected{
        R"x(<path d="M10 20 L40 20 L40 60 L10 60 Z" fill="#FF0000"/>)x",
        // A radius past half the height gives a stadium: no zero-length sides.
        R"x(<path d="M5 0 L15 0 C17.76 0 20 2.24 20 5 C20 7.76 17.76 10 15 10 L5 10 C2.24 10 0 7.76 0 5 C0 2.24 2.24 0 5 0 Z" fill="#FF0000"/>)x",
        R"x(<path d="M2 0 L8 0 C9.1 0 10 0.9 10 2 L10 8 C10 9.1 9.1 10 8 10 L2 10 C0.9 10 0 9.1 0 8 L0 2 C0 0.9 0.9 0 2 0 Z" fill="none" stroke="#241F2B" stroke-width="1" transform="matrix(2 0 0 2 0 0)"/>)x",
        R"x(<path d="M70 60 C70 65.52 65.52 70 60 70 C54.48 70 50 65.52 50 60 C50 54.48 54.48 50 60 50 C65.52 50 70 54.48 70 60 Z" fill="#FF0000" opacity="0.5"/>)x",
        R"x(<path d="M80 60 C80 65.52 71.05 70 60 70 C48.95 70 40 65.52 40 60 C40 54.48 48.95 50 60 50 C71.05 50 80 54.48 80 60 Z" fill="none" stroke="#241F2B" stroke-width="1.5"/>)x",
    };
    EXPECT_EQ(r.elements(), expected);
}

TEST(SVGRecorder, TransformsComposeInnerFirst) {
    Recording r;
    r.painter.withTransform(std::nullopt, [&] { r.painter.path(square, {.fill = red}); });
    EXPECT_EQ(r.recorder->transforms.size(), 1u);
    r.painter.withTransform(Transform::translation(10, 10), [&] {
        // A nested withTransform and a transform in the style must give the same matrix. Scaling
        // first and then moving takes x to 2x + 10.
        r.painter.withTransform(Transform::scaling(2, 2), [&] { r.painter.path("M1 1", {.fill = red}); });
        r.painter.path("M1 1", {.fill = red, .transform = Transform::scaling(2, 2)});
        r.painter.text("t", 1, 2, 3, ink, false);
    });
    // The same two transforms the other way round: the move happens first and is doubled as well,
    // so x becomes 2x + 20.
    r.painter.withTransform(Transform::scaling(2, 2), [&] {
        r.painter.withTransform(Transform::translation(10, 10),
                                [&] { r.painter.path("M1 1", {.fill = red}); });
    });
    // Expected as x' = 170 - y and y' = x + 50, which leaves the pivot (60, 110) where it is.
    const auto turn = Transform::translation(60, 110).rotated(90).translated(-60, -110);
    r.painter.path("M1 1", {.fill = red, .transform = turn});
    const std::vector<std::string> expected{
        R"x(<path d="M0 0 L10 0 L10 10 Z" fill="#FF0000"/>)x",
        R"x(<path d="M1 1" fill="#FF0000" transform="matrix(2 0 0 2 10 10)"/>)x",
        R"x(<path d="M1 1" fill="#FF0000" transform="matrix(2 0 0 2 10 10)"/>)x",
        R"x(<text x="1" y="2" font-size="3" font-weight="400" font-family="system-ui, -apple-system, sans-serif" fill="#241F2B" transform="matrix(1 0 0 1 10 10)">t</text>)x",
        R"x(<path d="M1 1" fill="#FF0000" transform="matrix(2 0 0 2 20 20)"/>)x",
        R"x(<path d="M1 1" fill="#FF0000" transform="matrix(0 1 -1 0 170 50)"/>)x",
    };
    EXPECT_EQ(r.elements(), expected);
    // After all the nesting only the base identity remains, so each withTransform undid what it
    // pushed.
    EXPECT_EQ(r.recorder->transforms, std::vector<Transform>{Transform::identity()});
    // An empty stack reads as the identity.
    r.recorder->transforms.clear();
    EXPECT_EQ(r.recorder->transformAttribute(), "");
}

TEST(SVGRecorder, Text) {
    Recording r;
    // In element text only < and & have to be escaped. The quotes and > stay as they are.
    r.painter.text("a<b & c \"q\" >", 53, 91, 11, ink, true);
    // A fully clear colour records no element at all, so three calls give two.
    r.painter.text("hidden", 0, 0, 12, RGB{1, 0, 0, 0}, false);
    r.painter.text("10", 0.5, 1.25, 12.5, RGB{1, 0, 0, 0.5}, false);
    const std::vector<std::string> expected{
        R"x(<text x="53" y="91" font-size="11" font-weight="700" font-family="system-ui, -apple-system, sans-serif" fill="#241F2B">a&lt;b &amp; c "q" ></text>)x",
        R"x(<text x="0.5" y="1.25" font-size="12.5" font-weight="400" font-family="system-ui, -apple-system, sans-serif" fill="#FF0000">10</text>)x",
    };
    EXPECT_EQ(r.elements(), expected);
}

TEST(SVGRecorder, NestedClipsGetTheirOwnIds) {
    Recording r;
    // The groups carry no transform, so the current one is written on each clip path and again on
    // the shape inside. Leaving it off a clip path would put the clip out of line with what it
    // cuts.
    r.painter.withTransform(Transform::translation(1, 2), [&] {
        r.painter.withClip({"M0 0 L5 0 L5 5 Z"}, {}, [&] {
            r.painter.withClip({"M1 1 L2 2"}, {}, [&] { r.painter.path("M3 3", {.fill = red}); });
        });
    });
    const std::vector<std::string> expected{
        R"x(<clipPath id="k0"><path d="M0 0 L5 0 L5 5 Z" transform="matrix(1 0 0 1 1 2)"/></clipPath>)x",
        R"x(<g clip-path="url(#k0)">)x",
        R"x(<clipPath id="k1"><path d="M1 1 L2 2" transform="matrix(1 0 0 1 1 2)"/></clipPath>)x",
        R"x(<g clip-path="url(#k1)">)x",
        R"x(<path d="M3 3" fill="#FF0000" transform="matrix(1 0 0 1 1 2)"/>)x",
        "</g>",
        "</g>",
    };
    EXPECT_EQ(r.elements(), expected);
    EXPECT_EQ(r.recorder->clipCount, 2);
}

TEST(SVGRecorder, ExclusionClipCutsFromTheWholeCanvas) {
    Recording r;
    // Each exclusion gets a clip of its own: a large rectangle plus the cut-out under the even-odd
    // rule. A point inside the cut-out is enclosed twice and so falls outside the clip. With both
    // cut-outs in one path, a point where they overlapped would be enclosed three times and show
    // again. Nesting the groups intersects the clips, even around an empty body.
    r.painter.withClip({"M0 0 H10 V10 Z"}, {"M1 1 L2 1 L2 2 Z", "M4 4 h1 v1 z"}, [&] {});
    // Without includes or exclusions the body is recorded with no group around it.
    r.painter.withClip({}, {}, [&] { r.painter.path("M3 3", {.fill = red}); });
    const std::vector<std::string> expected{
        R"x(<clipPath id="k0"><path d="M0 0 L10 0 L10 10 Z"/></clipPath>)x",
        R"x(<g clip-path="url(#k0)">)x",
        R"x(<clipPath id="k1"><path clip-rule="evenodd" d="M-200 -200 H400 V400 H-200 Z M1 1 L2 1 L2 2 Z"/></clipPath>)x",
        R"x(<g clip-path="url(#k1)">)x",
        R"x(<clipPath id="k2"><path clip-rule="evenodd" d="M-200 -200 H400 V400 H-200 Z M4 4 L5 4 L5 5 Z"/></clipPath>)x",
        R"x(<g clip-path="url(#k2)">)x",
        "</g>",
        "</g>",
        "</g>",
        R"x(<path d="M3 3" fill="#FF0000"/>)x",
    };
    EXPECT_EQ(r.elements(), expected);
    // Gives 0 even though ids up to k2 are already used, so the result is not the next free id.
    EXPECT_EQ(r.recorder->beginClip({}, {}), 0);
}

// With clipping off, the body still has to be drawn, but no clip path, group or id may appear.
TEST(SVGRecorder, ClippingOffRecordsTheBodyUnclipped) {
    Recording r(false);
    r.painter.withClip({"M0 0 H10 V10 Z"}, {"M1 1 H2 V2 Z"}, [&] { r.painter.path("M3 3", {.fill = red}); });
    EXPECT_EQ(r.elements(), std::vector<std::string>{R"x(<path d="M3 3" fill="#FF0000"/>)x"});
    EXPECT_EQ(r.recorder->clipCount, 0);
}

} // namespace
} // namespace kobble::render
