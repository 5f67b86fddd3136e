/*
 * Builds police props, vehicle rigs and crew looks and checks them against worked-out numbers. The
 * static tests run tables of cases through PoliceProps and PoliceVehicleRig and read the resulting
 * node trees by child index, name and z position, so the order in which the builders add children
 * is part of what is checked. The moving tests put a bar or a rig into a Scene, call advance(0)
 * and then step the clock; advance takes the scene's time, not a step, so the times within a test
 * must rise. Crew looks need no scene and are read straight from PoliceArt.
 */
#include "render/props/PoliceArt.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/police/PoliceProps.hpp"
#include "scene/police/PoliceVehicleRig.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using content::OfficerRank;
using content::PoliceVehicle;

// Looks at direct children only and keeps their order, which the sign test relies on when it
// compares lines from top to bottom.
std::vector<std::shared_ptr<LabelNode>> labelsOf(const Node& node) {
    std::vector<std::shared_ptr<LabelNode>> labels;
    for (const auto& child : node.children())
        if (auto label = std::dynamic_pointer_cast<LabelNode>(child)) labels.push_back(label);
    return labels;
}

// Needs both lamps: each lookup is dereferenced at once, so a node without lampA or lampB must not
// be passed.
std::pair<double, double> lamps(const Node& bar) {
    return {bar.childNamed("lampA")->alpha(), bar.childNamed("lampB")->alpha()};
}

// The defaulted == compares y exactly, which suits heights that come out as whole numbers.
struct SignLine {
    std::string text;
    double y;
    friend bool operator==(const SignLine&, const SignLine&) = default;
};

TEST(PoliceProps, SignsBreakBeforeTheLastWord) {
    using Line = SignLine;
    struct Case {
        std::string text;
        double size;
        std::vector<Line> lines;
        double font;
    };
    // At size 100 two lines sit at 83 and 65 and a lone one at 74. Six characters still get the
    // full 17, eight get 0.8 of it. The sign of size 40 expects 7, not 0.8 * 17 * 0.4 = 5.44, so
    // the lettering does not shrink all the way with the sign. In UTF-8 bytes ÉCLATÉ would be
    // eight long and would be shrunk. Spaces around the break are dropped, but a text of one word
    // keeps its own.
    const Case cases[] = {
        {"TIME OUT", 100, {{"TIME", 83}, {"OUT", 65}}, 17},
        {"NO NAP NOW", 100, {{"NO NAP", 83}, {"NOW", 65}}, 17},
        {"TIMEOUT!", 100, {{"TIMEOUT!", 74}}, 0.8 * 17},
        {"TIMEOUT!", 40, {{"TIMEOUT!", 29.6}}, 7},
        {"TIME  OUT ", 100, {{"TIME", 83}, {"OUT", 65}}, 17},
        {"  QUIET ", 100, {{"  QUIET ", 74}}, 0.8 * 17},
        {"", 100, {{"", 74}}, 17},
        {"ÉTÉ ÉCLATÉ", 100, {{"ÉTÉ", 83}, {"ÉCLATÉ", 65}}, 17}, // counted in characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto sign = PoliceProps::sign(c.size, c.text);
        std::vector<Line> lines;
        for (const auto& label : labelsOf(*sign)) {
            lines.push_back({label->text(), label->position().y()});
            EXPECT_NEAR(label->style().size, c.font, 1e-9);
            EXPECT_EQ(label->zPosition(), 1);
            EXPECT_EQ(label->style().color, QColor(0xE5, 0x48, 0x4D));
        }
        // The height here is 0.74 * 40, which need not equal the literal 29.6 to the last bit, so
        // it is compared with a tolerance.
        if (c.size == 40) {
            // Asserted, not expected, because lines[0] is read next.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NEAR(lines[0].y, 29.6, 1e-9);
        } else {
            EXPECT_EQ(lines, c.lines);
        }
    }
}

TEST(PoliceProps, StoolSeatAndPieces) {
    // 38 of 50 is the same 0.76 as the 76 of 100 expected of the seat's path below, so the height
    // reported and the seat drawn agree.
    EXPECT_EQ(PoliceProps::seatHeight(50), 38);
    const auto stool = PoliceProps::stool(100);
    ASSERT_EQ(stool->children().size(), 13u);
    // The seat is found by its place among the thirteen pieces: a piece added or moved ahead of it
    // shifts this index.
    const auto seat = std::dynamic_pointer_cast<ShapeNode>(stool->children()[11]);
    EXPECT_EQ(seat->path().boundingRect().bottom(), 76); // y up: the seat's top
    EXPECT_EQ(seat->style().fill, QColor(0xE8, 0xB8, 0x6B));
}

TEST(PoliceProps, LightBarTakesTurnsAndRestsWhenStopped) {
    auto scene = Scene::make({200, 200});
    auto bar = PoliceProps::lightBar(40);
    scene->addChild(bar);
    EXPECT_EQ(bar->childNamed("lampA"), bar->children()[1]);
    EXPECT_EQ(bar->childNamed("lampB"), bar->children()[2]);
    EXPECT_EQ(lamps(*bar), std::pair(0.8, 0.8));
    // Half of the 1.2 outline lies outside the base on each side, so the width is 40 + 1.2 = 41.2.
    EXPECT_EQ(bar->children()[0]->contentBounds().width(), 40 + 2 * 1.2 * 0.5); // with its outline

    // Sets the clock before the flashing is attached, so that the times below count from 0.
    scene->advance(0);
    PoliceProps::startFlashing(*bar, false);
    PoliceProps::startFlashing(*bar, false); // restarting keeps one flashing
    struct Step {
        double time;
        std::pair<double, double> alphas;
    };
    // The lit lamp has alpha 1.0 and the other 0.55, while at rest both have 0.8, so one reading
    // tells whose turn it is and whether the bar flashes at all.
    for (const Step& s : {Step{0.1, {1.0, 0.55}}, Step{0.6, {0.55, 1.0}}, Step{1.2, {1.0, 0.55}}, Step{1.7, {0.55, 1.0}}}) {
        scene->advance(s.time);
        EXPECT_EQ(lamps(*bar), s.alphas) << s.time;
    }
    // The bar is still flashing here: starting under reduce motion must also end what already
    // runs, not just decline to begin.
    PoliceProps::startFlashing(*bar, true);
    scene->advance(2.5);
    EXPECT_EQ(lamps(*bar), std::pair(0.8, 0.8));
    EXPECT_FALSE(bar->hasActions());

    PoliceProps::startFlashing(*bar, false);
    scene->advance(2.6);
    PoliceProps::stopFlashing(*bar);
    // The clock runs on after the stop, so an action left behind would show as an uneven pair.
    scene->advance(3.4);
    EXPECT_EQ(lamps(*bar), std::pair(0.8, 0.8));

    // A node without lamps flashes nothing, without fault.
    auto empty = Node::make();
    scene->addChild(empty);
    PoliceProps::startFlashing(*empty, false);
    scene->advance(5);
    // The action is attached all the same, so it has to cope with finding no lamp.
    EXPECT_TRUE(empty->hasAction("flash"));
}

TEST(PoliceVehicleRig, VehiclesCarryTheirLetteringLightsAndExits) {
    test::ensureGuiApplication();
    struct Case {
        content::PoliceVehicle kind;
        double width;
        std::vector<double> exits;
        std::optional<QPointF> seat;
        std::optional<double> barWidth;
        QPointF barAt;
        double top, bottom;
    };
    // Positions scale with width / 100: the car's exits -36 and 8 become -14.4 and 3.2 at width
    // 40. The upper lettering does not follow all the way down: 6 * 0.4 = 2.4 is raised to 3,
    // while the lower 9.5 * 0.4 = 3.8 stays. An empty barWidth marks the vehicle with rotors, and
    // its barAt is not read.
    const Case cases[] = {
        {content::PoliceVehicle::car, 100, {-36, 8}, std::nullopt, 22, {-2, 61}, 6, 9.5},
        {content::PoliceVehicle::car, 40, {-14.4, 3.2}, std::nullopt, 8.8, {-0.8, 24.4}, 3, 3.8},
        {content::PoliceVehicle::truck, 200, {-100, -20, 60}, std::nullopt, 40, {52, 104}, 17, 25},
        {content::PoliceVehicle::chopper, 50, {32}, QPointF(9, 11), std::nullopt, {}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(core::enumId(c.kind)) + " " + std::to_string(c.width));
        const auto rig = PoliceVehicleRig::make(c.kind, c.width);
        EXPECT_EQ(rig.body()->parent(), rig.root().get());
        // The counts must match before the loop, which indexes both lists.
        ASSERT_EQ(rig.exits().size(), c.exits.size());
        for (std::size_t i = 0; i < c.exits.size(); ++i) EXPECT_NEAR(rig.exits()[i], c.exits[i], 1e-9);
        EXPECT_EQ(rig.seat(), c.seat);
        ASSERT_EQ(rig.labels().size(), 2u);
        EXPECT_EQ(rig.labels()[0]->text(), "KOBBLE");
        EXPECT_EQ(rig.labels()[1]->text(), "POLICE");
        EXPECT_NEAR(rig.labels()[0]->style().size, c.top, 1e-9);
        EXPECT_NEAR(rig.labels()[1]->style().size, c.bottom, 1e-9);
        EXPECT_EQ(rig.labels()[0]->zPosition(), 0.9);
        // A vehicle has either a light bar or a rotor and the other pointer is null, so code that
        // handles all kinds must check before use.
        EXPECT_EQ(rig.lightBar() != nullptr, c.barWidth.has_value());
        EXPECT_EQ(rig.rotor() != nullptr, !c.barWidth.has_value());
        if (c.barWidth) {
            EXPECT_NEAR(rig.lightBar()->position().x(), c.barAt.x(), 1e-9);
            EXPECT_NEAR(rig.lightBar()->position().y(), c.barAt.y(), 1e-9);
            EXPECT_EQ(rig.lightBar()->zPosition(), 0.95);
            const auto base = std::dynamic_pointer_cast<ShapeNode>(rig.lightBar()->children()[0]);
            EXPECT_NEAR(base->path().boundingRect().width(), *c.barWidth, 1e-9);
        } else {
            // The chopper's row is 50 wide, so a unit is half a point and the rotor sits at 69 *
            // 0.5 = 34.5. The 0.5 is written out here: a chopper row of another width would need
            // it changed.
            EXPECT_EQ(rig.rotor()->position(), QPointF(0, 69 * 0.5));
            EXPECT_EQ(rig.tailRotor()->position(), QPointF(-46 * 0.5, 44 * 0.5));
        }
    }
}

TEST(PoliceVehicleRig, FacingMirrorsTheBodyButNotTheLettering) {
    test::ensureGuiApplication();
    auto rig = PoliceVehicleRig::make(content::PoliceVehicle::car, 100);
    rig.root()->setPosition({300, 0});
    // point turns an offset along the vehicle into the scene's x: 300 + 10 facing right, 300 - 10
    // facing left.
    EXPECT_EQ(rig.point(10), 310);
    rig.face(true);
    EXPECT_TRUE(rig.facingLeft());
    EXPECT_EQ(rig.point(10), 290);
    EXPECT_EQ(rig.body()->xScale(), -1);
    // The lettering's own -1 cancels the body's -1, so the words still read from left to right.
    for (const auto& label : rig.labels()) EXPECT_EQ(label->xScale(), -1);
    rig.face(false);
    EXPECT_EQ(rig.body()->xScale(), 1);
    EXPECT_EQ(rig.labels()[1]->xScale(), 1);
}

TEST(PoliceVehicleRig, StartRollAndStopOnTheClock) {
    test::ensureGuiApplication();
    auto scene = Scene::make({800, 400});
    auto car = PoliceVehicleRig::make(content::PoliceVehicle::car, 100);
    scene->addChild(car.root());
    scene->advance(0);
    const auto wheel = car.body()->childNamed("spin");

    // Under reduce motion the lamps stay steady and the wheels still.
    car.start(true);
    // roll after start(true) must leave the wheels still, so the rig has to remember how it was
    // started.
    car.roll(80);
    scene->advance(1);
    EXPECT_EQ(wheel->rotation(), 0);
    EXPECT_EQ(lamps(*car.lightBar()), std::pair(0.8, 0.8));
    car.stop();

    car.start(false);
    scene->advance(1.2);
    EXPECT_EQ(wheel->rotation(), 0); // ready, not rolling
    EXPECT_EQ(lamps(*car.lightBar()), std::pair(1.0, 0.55));
    car.roll(55);
    scene->advance(1.4);
    // 55 points a second for 0.2 s is 11 points of ground, and over a radius of 11 that is 1
    // radian, negative because it turns clockwise.
    EXPECT_NEAR(wheel->rotation(), -55 * 0.2 / 11, 1e-9); // the rim moves with the ground
    car.stop();
    scene->advance(2);
    // A stopped wheel keeps the angle it reached instead of jumping back to 0.
    EXPECT_NEAR(wheel->rotation(), -1, 1e-9);
    EXPECT_EQ(lamps(*car.lightBar()), std::pair(0.8, 0.8));

    auto chopper = PoliceVehicleRig::make(content::PoliceVehicle::chopper, 100);
    scene->addChild(chopper.root());
    chopper.start(false);
    // The chopper started at time 2, so this is 0.25 s in: the rotor is squeezed to 0.3 of its
    // width and the tail rotor has made half a turn. Another 0.125 s brings the rotor halfway
    // back, to 0.3 + 0.7 / 2 = 0.65.
    scene->advance(2.25);
    EXPECT_NEAR(chopper.rotor()->xScale(), 0.3, 1e-9);
    EXPECT_NEAR(chopper.tailRotor()->rotation(), std::numbers::pi, 1e-9);
    scene->advance(2.375);
    EXPECT_NEAR(chopper.rotor()->xScale(), 0.65, 1e-9);
    chopper.stop();
    // Read without another advance: stop itself must restore the full width, or the rotor would
    // stay at 0.65.
    EXPECT_EQ(chopper.rotor()->xScale(), 1);
    EXPECT_FALSE(chopper.rotor()->hasActions());
    EXPECT_FALSE(chopper.tailRotor()->hasActions());
}

TEST(PoliceArt, CrewsAreDressedByRank) {
    struct Case {
        content::OfficerRank rank;
        std::vector<std::string> shapes;
        std::string body, head;
    };
    // Officer, pilot and sergeant share their shapes and differ in colour; the pilot has the
    // officer's body colour under a cap of its own. The judge has two pieces and no badge.
    const Case cases[] = {
        {content::OfficerRank::officer,
         {"officeruniform", "officerbadge", "officercap"},
         "#2F4A87",
         "#2F4A87"},
        {content::OfficerRank::pilot, {"officeruniform", "officerbadge", "officercap"}, "#2F4A87", "#3F6FD1"},
        {content::OfficerRank::sergeant,
         {"officeruniform", "officerbadge", "officercap"},
         "#1C2B5A",
         "#1C2B5A"},
        {content::OfficerRank::judge, {"judgerobe", "judgewig"}, "#2A2633", "#ECE8F2"},
    };
    for (const Case& c : cases) {
        // Only kind and rank are set, so the fur expected below has to follow from the frog kind.
        content::PoliceOfficer officer;
        officer.kind = core::Kind::frog;
        officer.rank = c.rank;
        const auto look = render::PoliceArt::crewLook(officer);
        EXPECT_EQ(look.kind, core::Kind::frog);
        EXPECT_EQ(look.fur, "#7BC86C");
        EXPECT_FALSE(look.ride);
        EXPECT_FALSE(look.faceView);
        std::vector<std::string> shapes;
        for (const auto& piece : look.outfit) {
            shapes.push_back(piece.shape);
            EXPECT_FALSE(piece.paths);
        }
        EXPECT_EQ(shapes, c.shapes);
        // The body piece is read as the first and the head piece as the last, so the badge has to
        // stay between them.
        EXPECT_EQ(look.outfit.front().color, c.body);
        EXPECT_EQ(look.outfit.front().slot, "body");
        EXPECT_EQ(look.outfit.back().color, c.head);
        EXPECT_EQ(look.outfit.back().slot, "head");
    }
    // The cap's top: the cat's head top (22) plus 11 units, at 120 points per 120 units.
    EXPECT_EQ(render::PoliceArt::capTop(core::Kind::cat, 120), 110 - 22 + 11);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
