#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppBigCat.hpp"
#include "render/opponents/OppBull.hpp"
#include "render/opponents/OppCroc.hpp"
#include "render/opponents/OppFox.hpp"
#include "render/opponents/OppTRex.hpp"
#include "render/outfits/Recording.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;
using test::countContaining;
using test::record;

using Animal = std::function<void(const Painter&, const OppMotion&)>;

const Animal lion = [](const Painter& p, const OppMotion& m) { OppBigCat(p, m, OppCatCoat::lion()).draw(); };
const Animal tiger = [](const Painter& p, const OppMotion& m) {
    OppBigCat(p, m, OppCatCoat::tiger()).draw();
};
const Animal fox = [](const Painter& p, const OppMotion& m) { OppFox(p, m).draw(); };
const Animal bull = [](const Painter& p, const OppMotion& m) { OppBull(p, m).draw(); };
const Animal croc = [](const Painter& p, const OppMotion& m) { OppCroc(p, m).draw(); };
const Animal trex = [](const Painter& p, const OppMotion& m) { OppTRex(p, m).draw(); };

std::vector<std::string> drawn(const Animal& animal, const OppMotion& m) {
    return record([&](const Painter& p) { animal(p, m); });
}

OppMotion with(const std::function<void(OppMotion&)>& change) {
    OppMotion m;
    change(m);
    return m;
}

// The turn, in degrees, of an element's transform attribute (0 without one); the recorder keeps
// hundredths, so it is good to about a quarter of a degree.
double turnOf(const std::string& element) {
    const auto at = element.find("matrix(");
    if (at == std::string::npos) return 0;
    double a = 0;
    double b = 0;
    std::sscanf(element.c_str() + at, "matrix(%lf %lf", &a, &b);
    return std::atan2(b, a) * 180 / std::numbers::pi;
}
constexpr double turnTolerance = 0.25;

TEST(OppAnimals, ShapeCountsOfEveryAnimal) {
    struct Case {
        const char* name;
        content::OppKind kind;
        OppPose pose;
        int frame;
        std::size_t shapes;
    };
    const std::vector<Case> cases{
        {"lion walking", content::OppKind::lion, OppPose::walk, 0, 45},
        {"tiger walking", content::OppKind::tiger, OppPose::walk, 0, 53},
        {"fox walking", content::OppKind::fox, OppPose::walk, 0, 42},
        {"fox running, mouth open", content::OppKind::fox, OppPose::run, 0, 43},
        {"bull walking", content::OppKind::bull, OppPose::walk, 0, 28},
        {"bull running, snorting", content::OppKind::bull, OppPose::run, 3, 31},
        {"bull roaring", content::OppKind::bull, OppPose::roar, 1, 31},
        {"crocodile walking", content::OppKind::croc, OppPose::walk, 0, 35},
        {"crocodile running, snout open", content::OppKind::croc, OppPose::run, 0, 36},
        {"T. rex walking", content::OppKind::trex, OppPose::walk, 0, 33},
        {"T. rex roaring", content::OppKind::trex, OppPose::roar, 0, 35},
        {"T. rex sitting", content::OppKind::trex, OppPose::sit, 0, 26},
    };
    for (const Case& c : cases) {
        const auto shapes =
            record([&](const Painter& p) { OppArtwork::draw(c.kind, c.pose, c.frame, std::nullopt, p); });
        EXPECT_EQ(shapes.size(), c.shapes) << c.name;
    }
}

TEST(OppAnimals, AnEyeOverrideReplacesOnlyThePosesLook) {
    auto m = OppArtwork::motion(OppPose::walk, content::OppKind::lion, 0);
    m.eyes = OppEyes::smug;
    const auto overridden = record([](const Painter& p) {
        OppArtwork::draw(content::OppKind::lion, OppPose::walk, 0, OppEyes::smug, p);
    });
    EXPECT_EQ(overridden, drawn(lion, m));
    EXPECT_NE(overridden, record([](const Painter& p) {
                  OppArtwork::draw(content::OppKind::lion, OppPose::walk, 0, std::nullopt, p);
              }));
}

TEST(OppAnimals, FarSidesAreTheirColoursMixedTowardBlack) {
    const std::vector<std::pair<content::OppKind, const char*>> shades{
        {content::OppKind::lion, "#A98033"}, {content::OppKind::tiger, "#B55E21"},
        {content::OppKind::fox, "#963417"},  {content::OppKind::bull, "#291E1A"},
        {content::OppKind::bull, "#CBC1A5"}, {content::OppKind::croc, "#375529"},
        {content::OppKind::trex, "#44632B"}};
    for (const auto& [kind, hex] : shades) {
        const std::string svg = OppArtwork::svg(kind, OppPose::walk, 0);
        EXPECT_NE(svg.find(hex), std::string::npos) << core::enumId(kind) << " " << hex;
    }
}

TEST(OppBigCat, MouthManeAndSeat) {
    // Any jaw above 1 opens the mouth: muzzle, line, fang and creases become mouth, tongue, four
    // fangs and the lip.
    EXPECT_EQ(drawn(lion, with([](OppMotion& m) { m.jaw = 1; })).size(), 45U);
    const auto open = drawn(lion, with([](OppMotion& m) { m.jaw = 1.01; }));
    EXPECT_EQ(open.size(), 48U);
    EXPECT_EQ(countContaining(open, test::fillOf(OppArtwork::mouth)), 1);

    // The mane's forward point streams back 7 units in the wind; the tiger has no mane to blow.
    const auto still = drawn(lion, {});
    const auto windy = drawn(lion, with([](OppMotion& m) { m.wind = 1; }));
    EXPECT_NE(still[29].find("d=\"M149 54 "), std::string::npos);
    EXPECT_NE(windy[29].find("d=\"M142 54 "), std::string::npos);
    EXPECT_EQ(drawn(tiger, {}), drawn(tiger, with([](OppMotion& m) { m.wind = 1; })));

    // Seated: the feet are ignored and the tiger loses its body stripes.
    const auto seated = with([](OppMotion& m) { m.sit = true; });
    auto kicking = seated;
    kicking.feet = {OppFoot{5, 5}, OppFoot{-5, 2}, OppFoot{3, 1}, OppFoot{9, 9}};
    EXPECT_EQ(drawn(tiger, seated), drawn(tiger, kicking));
    // No mane, but an inner ear, head stripes and the cheek ruff.
    EXPECT_EQ(drawn(lion, seated).size(), 35U);
    EXPECT_EQ(drawn(tiger, seated).size(), 37U);
}

TEST(OppFox, EyesMouthAndSulk) {
    const auto wild = drawn(fox, with([](OppMotion& m) { m.eyes = OppEyes::wild; }));
    EXPECT_EQ(drawn(fox, with([](OppMotion& m) { m.eyes = OppEyes::angry; })), wild);
    EXPECT_NE(drawn(fox, with([](OppMotion& m) { m.eyes = OppEyes::focused; })), wild);

    // Half a unit of jaw lowers the muzzle's jaw line but keeps the mouth shut.
    const auto shut = drawn(fox, {});
    const auto ajar = drawn(fox, with([](OppMotion& m) { m.jaw = 0.5; }));
    EXPECT_EQ(ajar.size(), shut.size());
    EXPECT_NE(ajar[31].find("L130 68.4 Q118 70.4 112 64"), std::string::npos);

    // Sulk beats roar: the head hangs 10 lower, not 6 higher.
    const auto both = drawn(fox, with([](OppMotion& m) {
                                m.sulk = true;
                                m.roar = true;
                            }));
    EXPECT_NE(both[30].find("M106 68 C108 52"), std::string::npos);

    // Sulking, the brush droops to the ground whatever the tail does; else its tip follows the tail.
    const auto brush = [](bool sulk, double tail) {
        return drawn(fox, with([&](OppMotion& m) {
                         m.sulk = sulk;
                         m.tail = tail;
                     }))
            .at(0);
    };
    EXPECT_EQ(brush(true, -8), brush(true, 12));
    EXPECT_NE(brush(true, -8).find("8 100 C22 96"), std::string::npos);
    EXPECT_NE(brush(false, -8), brush(false, 12));

    // Seated: one front leg, the haunch standing for the hind quarters.
    EXPECT_EQ(drawn(fox, with([](OppMotion& m) { m.sit = true; })).size(), 25U);
}

TEST(OppBull, JawAndEarsChangeNothingAndTheHeadChargesLow) {
    const auto plain = drawn(bull, {});
    EXPECT_EQ(drawn(bull, with([](OppMotion& m) {
                        m.jaw = 9;
                        m.ear = 4;
                    })),
              plain);
    const auto sulkingRoar = drawn(bull, with([](OppMotion& m) {
                                       m.sulk = true;
                                       m.roar = true;
                                   }));
    EXPECT_EQ(sulkingRoar.size(), 31U);
    EXPECT_NE(sulkingRoar[16].find("d=\"M118 62 C114 48"), std::string::npos); // the far horn, 12 lower

    // Seated: no far legs, one front leg, and the tail root stays where it was.
    const auto seated = drawn(bull, with([](OppMotion& m) {
                                  m.sit = true;
                                  m.bob = 4;
                              }));
    EXPECT_EQ(seated.size(), 3U + 1 + 3 + 12);
    EXPECT_NE(seated[0].find("d=\"M40 66 "), std::string::npos);

    const auto wide = drawn(bull, with([](OppMotion& m) {
                                m.roar = true;
                                m.roarWide = true;
                            }));
    EXPECT_EQ(countContaining(wide, "opacity=\"0.9\""), 3);
    EXPECT_EQ(countContaining(wide, "M146.5 94 "), 1); // the first puff, 3 further forward
}

TEST(OppCroc, SnoutTiltsUpToOpen) {
    struct Case {
        double jaw;
        bool sulk;
        std::size_t shapes;
        double turn;
    };
    const std::vector<Case> cases{
        {0, false, 35, -3}, {1, false, 35, -3}, {6, false, 36, -13.8}, {0, true, 35, 0}, {8, true, 36, -18.4},
    };
    for (const Case& c : cases) {
        const auto shapes = drawn(croc, with([&](OppMotion& m) {
                                      m.jaw = c.jaw;
                                      m.sulk = c.sulk;
                                  }));
        EXPECT_EQ(shapes.size(), c.shapes) << c.jaw;
        EXPECT_NEAR(turnOf(shapes.back()), c.turn, turnTolerance) << c.jaw;
        EXPECT_EQ(turnOf(shapes[shapes.size() - 10]), 0) << "the lower teeth stay level";
    }
}

TEST(OppCroc, BodyDropsHalfAndLeavesTailTipScutesAndFeet) {
    const auto rest = drawn(croc, {});
    const auto bobbed = drawn(croc, with([](OppMotion& m) { m.bob = 10; }));
    EXPECT_EQ(bobbed, drawn(croc, with([](OppMotion& m) { m.crouch = 10; })));
    EXPECT_NE(rest[11].find("d=\"M116 96 "), std::string::npos);    // the body centred on 96
    EXPECT_NE(bobbed[11].find("d=\"M116 101 "), std::string::npos); // … 5 lower
    EXPECT_NE(bobbed[0].find("12 94 2 100 C14 102"), std::string::npos);
    EXPECT_NE(bobbed[13].find("M15 93 L18 87 L21 93 M25 93 L28 87"), std::string::npos);
    for (const std::size_t claw : {3U, 4U, 5U})
        EXPECT_EQ(bobbed[claw], rest[claw]);
}

// The short legs swing 0.6 of the gait's reach forward but lift the paw as high as the gait does.
TEST(OppCroc, StubbyLegsReachShortAndLiftFully) {
    const auto stepping = drawn(croc, with([](OppMotion& m) { m.feet[0] = OppFoot{10, 4}; }));
    EXPECT_EQ(countContaining(stepping, "d=\"M52 98 Q64 102 62 107\""), 2); // rim and fur
    EXPECT_EQ(countContaining(stepping, "d=\"M58 107 L60 109.5\""), 1);     // the first claw
}

TEST(OppTRex, HeadTiltsOnlyTheHead) {
    OppMotion m;
    auto moved = m;
    moved.feet[1] = {9, 9};
    moved.feet[3] = {-9, 4};
    EXPECT_EQ(drawn(trex, m), drawn(trex, moved));
    auto wideOnly = m;
    wideOnly.roarWide = true;
    EXPECT_EQ(drawn(trex, m), drawn(trex, wideOnly));

    auto roaring = m;
    roaring.roar = true;
    const auto roar = drawn(trex, roaring);
    EXPECT_NEAR(turnOf(roar.back()), -8, turnTolerance);
    roaring.roarWide = true;
    EXPECT_NEAR(turnOf(drawn(trex, roaring).back()), -14, turnTolerance);
    // The arm rises by 3 and does not turn.
    EXPECT_NE(roar[18].find("d=\"M94 71 Q100 73 102 78\""), std::string::npos);
    EXPECT_EQ(turnOf(roar[18]), 0);

    auto sulking = m;
    sulking.sulk = true;
    EXPECT_NEAR(turnOf(drawn(trex, sulking).back()), 10, turnTolerance);
}

TEST(OppTRex, JawDropsTheLowerJawAndItsTeeth) {
    auto m = OppMotion{};
    m.jaw = 6; // j = 6.6
    const auto open = drawn(trex, m);
    ASSERT_EQ(open.size(), 35U);
    EXPECT_NE(open[22].find("L148 56 Q150 64.6 142 66.6 "), std::string::npos); // 3.96 and 6.6 lower
    // The last of the seven lower teeth sits 3.39 lower than the first.
    EXPECT_NE(open[25].find("M112 52.5 L113.6 48.5 L115.2 52.7"), std::string::npos);
    EXPECT_NE(open[25].find("M142 55.9 L143.6 51.9 L145.2 56.1"), std::string::npos);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
