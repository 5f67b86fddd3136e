/*
 * Checks the farewell's drawn pieces and the choice of aircraft from a model text. The nodes are
 * built directly and inspected through their children, names, fills and actions, with no stage or
 * running scene. The last test lays everything out on one picture for the eye.
 */
#include "stage/farewell/FarewellProps.hpp"
#include "stage/farewell/airport/AircraftType.hpp"
#include "stage/farewell/airport/AirportArt.hpp"

#include "core/codec/EnumIds.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using enum AircraftType;

TEST(AircraftType, ModelTextsFindTheirTypeAndEverythingElseIsAnA320) {
    // "A380 not a 747" names two types and gives the A380. Bare codes such as "B789" and "A359"
    // are not recognised and fall back to the A320, as do a missing and an empty text.
    const std::vector<std::pair<std::optional<std::string_view>, AircraftType>> cases{
        {std::nullopt, a320},          {"", a320},
        {"Cessna 172", a320},          {"MD-11", a320},
        {"E-Jet", a320},               {"B789", a320},
        {"A359", a320},                {"Boeing 737 MAX 8", b737},
        {"Airbus A321neo", a320},      {"Airbus A340-600", a330},
        {"De Havilland Canada Dash 8-400", dash8}, {"ATR 72-600", atr},
        {"CRJ-900", crj},              {"Embraer 190", embraer},
        {"A380 not a 747", a380},      {"Boeing 747-8", b747},
    };
    for (const auto& [model, type] : cases) EXPECT_EQ(aircraftFrom(model), type) << model.value_or("(none)");
    // Every label reads back as its own type; only case names are ids.
    for (std::size_t i = 0; i < core::EnumIds<AircraftType>::ids.size(); ++i) {
        // The index is cast straight to the type, which needs the enum's values to run from 0
        // without gaps, in step with its ids.
        const auto type = static_cast<AircraftType>(i);
        EXPECT_EQ(aircraftFrom(shapeOf(type).label), type) << shapeOf(type).label;
    }
    EXPECT_EQ(core::enumFromId<AircraftType>("Boeing 737"), std::nullopt);
    EXPECT_EQ(core::enumFromId<AircraftType>("b737"), b737);
}

// Recognises a window by its fill and looks at direct children only: another window colour, or
// windows grouped under a node of their own, would make this return 0.
int windows(const scene::Node& aircraft) {
    int count = 0;
    for (const auto& child : aircraft.children())
        if (const auto* shape = dynamic_cast<const scene::ShapeNode*>(child.get()))
            count += shape->style().fill == QColor("#3C4A63") ? 1 : 0;
    return count;
}

TEST(AircraftType, ShortAircraftGetFewerWindowsAndOnlyPropellersBlur) {
    test::ensureGui();
    // At 20 points an A220 is 76 long: the pitch holds at 5 points.
    const auto small = aircraftNode(a220, 20, "#4F8FD6", false);
    // L is 76 and m is 6.156, so the row is 38 - 7.0794 + 24.32 = 55.2406 long; divided by the
    // pitch of 5 that is 11.05, rounded up to 12 windows.
    const double L = 3.8 * 20;
    const double m = 0.081 * L;
    const int expected = static_cast<int>(std::ceil((0.5 * L - 1.15 * m + 0.32 * L) / 5));
    EXPECT_EQ(windows(*small), expected);
    EXPECT_LT(windows(*small), windows(*aircraftNode(a220, 64, "#4F8FD6", false)));
    EXPECT_GT(windows(*aircraftNode(b747, 64, "#4F8FD6", false)), windows(*aircraftNode(b777, 64, "#4F8FD6", false)))
        << "the upper deck has its own row";
    // The last argument stills the propeller: the node is there either way but carries no actions
    // when it is true. A jet has no such node at all.
    EXPECT_TRUE(aircraftNode(dash8, 64, "#4F8FD6", false)->childNamed("prop")->hasActions());
    EXPECT_FALSE(aircraftNode(dash8, 64, "#4F8FD6", true)->childNamed("prop")->hasActions());
    EXPECT_EQ(aircraftNode(a320, 64, "#4F8FD6", false)->childNamed("prop"), nullptr);
}

TEST(FarewellProps, TheStickerAndStampStartHiddenAndTheBeltMirrorsInward) {
    test::ensureGui();
    EXPECT_EQ(suitcaseNode(64, "#E5776B", "#FFE98A")->childNamed("sticker")->alpha(), 0);
    EXPECT_EQ(boardingPassNode(64, "#4F8FD6")->childNamed("stamp")->alpha(), 0);
    const auto right = checkInDeskNode(64, 1)->childNamed("belt");
    const auto left = checkInDeskNode(64, -1)->childNamed("belt");
    EXPECT_EQ(right->position(), QPointF(0.4 * 64, 0));
    EXPECT_EQ(left->position(), QPointF(-0.4 * 64, 0));
    // The box around a belt's shapes in the belt's own coordinates; its position is left out
    // because it is checked separately above. Uniting with the empty starting rectangle yields the
    // other one.
    const auto bounds = [](const scene::Node& belt) {
        QRectF all;
        for (const auto& child : belt.children())
            if (const auto* shape = dynamic_cast<const scene::ShapeNode*>(child.get()))
                all |= shape->path().boundingRect().translated(child->position());
        return all;
    };
    const QRectF r = bounds(*right);
    const QRectF l = bounds(*left);
    // Mirroring swaps the edges, so the left edge of one belt answers to the negated right edge of
    // the other.
    EXPECT_NEAR(r.left(), -l.right(), 1e-9);
    EXPECT_NEAR(r.right(), -l.left(), 1e-9);
}

TEST(FarewellProps, ThePiecesThatFlyAreTheOutfitsColoursThenTheScenesOwn) {
    const auto wearing = [](std::size_t pieces) {
        render::PetLook look;
        // The index becomes the last digit, giving #101010, #101011 and so on, so the pieces
        // differ in colour for up to ten of them.
        for (std::size_t i = 0; i < pieces; ++i) look.outfit.push_back({.shape = "cap", .color = "#10101" + std::to_string(i)});
        return farewellPieceColours(look);
    };
    // The total grows more slowly than the outfit: no pieces give three colours, one gives four,
    // but four give just five and seven give six.
    const std::vector<std::pair<std::size_t, std::size_t>> counts{{0, 3}, {1, 4}, {4, 5}, {7, 6}};
    for (const auto& [pieces, flying] : counts) EXPECT_EQ(wearing(pieces).size(), flying) << pieces;
    EXPECT_EQ(wearing(1), (std::vector<std::string>{"#101010", "#F2B84B", "#6FBF8E", "#E5776B"}));
}

TEST(FarewellProps, ContactSheetOfTheAirportAndTheProps) {
    test::ensureGui();
    auto sheet = scene::Scene::make(QSizeF(1300, 700));
    const auto place = [&](std::shared_ptr<scene::Node> node, double x, double y) {
        node->setPosition({x, y});
        sheet->addChild(node);
    };
    const std::vector<AircraftType> fleet{a220, a320, a330, a350, a380, b737, b747, b757,
                                          b767, b777, b787, embraer, crj, dash8, atr};
    // Three columns 430 apart, with rows going down by 95. The ATR, at index 14, lands in column 2
    // and row 4, at x 1060 and y 220.
    for (std::size_t i = 0; i < fleet.size(); ++i)
        place(aircraftNode(fleet[i], 48, "#4F8FD6", true), 200 + 430 * static_cast<double>(i % 3),
              600 - 95 * static_cast<double>(i / 3));
    place(terminalNode(48), 1180, 70);
    place(suitcaseNode(64, "#E5776B", "#FFE98A"), 60, 20);
    place(checkInDeskNode(64, 1), 160, 20);
    place(boardingPassNode(64, "#4F8FD6"), 300, 40);
    place(flyingPieceNode(64, "#F2B84B"), 380, 40);
    // Asserts only that a picture was made; how the pieces look is left to whoever opens it.
    EXPECT_FALSE(test::keepSheet(*sheet, QColor("#C9D6E3"), "farewell-airport.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
