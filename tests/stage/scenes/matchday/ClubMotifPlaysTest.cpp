/*
 * Runs the motif entrances frame by frame without a stage, and checks the figures they are drawn
 * from. A small harness builds a panel, starts its motif's play and advances the effects node,
 * recording sounds and the time at which each letter appears. Tests then compare those times, the
 * final letter state and the colours with expected values. The closing test lays all of this out
 * on picture sheets, reusing the same harness stopped midway.
 */
#include "audio/names/SoundEffect.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/scenes/matchday/ClubFigures.hpp"
#include "stage/scenes/matchday/ClubGoalPanel.hpp"
#include "stage/scenes/matchday/ClubMotifPlays.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// One motif's entrance on a panel of its own, its actions run in frames of 10 ms.
struct Entrance {
    // The panel must be in the effects node before the play starts, because advancing that node is
    // what drives the panel's actions. The sound callback captures this object's address, so an
    // Entrance must stay where it was built; copying or moving it would leave the callback
    // pointing at the old one.
    explicit Entrance(ClubMotif motif, std::string primary = "#C8102E", std::string secondary = "#FFFFFF") {
        test::ensureGui();
        const TeamLook team{.tla = "HOM", .primary = primary, .secondary = secondary, .motif = motif};
        panel = ClubGoalPanel::make(motif, team, SportsMoment{.scoreline = "HOM 2–1 AWY", .player = "Player 9"},
                                    scene::ViewContext{test::theme()});
        effects->addChild(panel.root);
        playClubMotif(motif, ClubPlay{panel, *effects, primary, secondary,
                                      [this](audio::SoundEffect effect) { sounds.push_back(effect); }, random});
    }
    void run(double seconds) {
        // The small tolerance stops rounding in the summed time from adding a sliver of a frame at
        // the end. A duration that is no multiple of 10 ms ends with a shorter frame, so the total
        // is still exact.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            effects->advanceActions(std::min(0.01, seconds - t));
            elapsed += std::min(0.01, seconds - t);
            // Letters are looked at after the frame has advanced, so a recorded time can be up to
            // one frame late; hence the tolerance of 0.011 in the tests. Zero in the map means not
            // yet shown, which works because the elapsed time is already above zero here.
            for (std::size_t i = 0; i < panel.letters.size(); ++i)
                if (panel.letters[i]->alpha() > 0 && !popped[i]) popped[i] = elapsed;
        }
    }
    ClubGoalPanel panel;
    std::shared_ptr<scene::Node> effects = scene::Node::make();
    test::ScriptedRandom random;
    std::vector<audio::SoundEffect> sounds;
    std::map<std::size_t, double> popped; // when each letter first showed
    double elapsed = 0;
};

TEST(ClubMotifPlays, EveryMotifShowsEachLetterWithinThePanelsHold) {
    for (const ClubMotif motif : core::allCases<ClubMotif>()) {
        Entrance play(motif);
        // Stays below the 5.45 s at which a panel on the stage is still up, so letters that finish
        // by now are seen whole.
        play.run(5.1);
        ASSERT_EQ(play.panel.letters.size(), 4u);
        for (const auto& letter : play.panel.letters) {
            EXPECT_DOUBLE_EQ(letter->alpha(), 1) << core::enumId(motif);
            EXPECT_DOUBLE_EQ(letter->xScale(), 1) << core::enumId(motif);
        }
    }
}

TEST(ClubMotifPlays, TheCannonFiresEachLetterWithARecoilAPuffAndAThump) {
    // At first the effects node holds the panel's root alone, so a second child means a puff has
    // been added.
    Entrance play(ClubMotif::cannon);
    // The puffs go beside the panel, in the effects layer.
    const auto puffed = [&] { return play.effects->children().size() > 1; };
    // The two runs bracket the first shot, between 0.54 and 0.56 s. With letters 0.32 s apart, the
    // fourth shot falls near 1.51 s, inside the 1.56 s reached when four thumps are counted.
    // Letters show about 0.3 s after their shots, giving 0.85 to 1.81 s.
    play.run(0.54);
    EXPECT_TRUE(play.sounds.empty());
    EXPECT_FALSE(puffed());
    play.run(0.02);
    EXPECT_EQ(play.sounds, std::vector{audio::SoundEffect::thump});
    EXPECT_TRUE(puffed());
    play.run(1.0);
    EXPECT_EQ(play.sounds.size(), 4u);
    play.run(1);
    const double pops[] = {0.85, 1.17, 1.49, 1.81};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(play.popped[i], pops[i], 0.011) << i;
}

TEST(ClubMotifPlays, LettersPopInTheirMotifsOrder) {
    struct Row {
        ClubMotif motif;
        std::array<double, 4> pops;
    };
    // The eagle reveals the last letter first, at 0.4 s, and works back to the first at 0.85 s;
    // the other two go forwards at their own spacing.
    for (const Row& row : {Row{ClubMotif::eagle, {0.85, 0.7, 0.55, 0.4}}, Row{ClubMotif::bee, {0.36, 0.72, 1.08, 1.44}},
                           Row{ClubMotif::blueMoon, {1.1, 1.25, 1.4, 1.55}}}) {
        Entrance play(row.motif);
        play.run(2);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(play.popped[i], row.pops[i], 0.011) << core::enumId(row.motif) << i;
    }
}

TEST(ClubMotifPlays, TheShipAndTheTractorCarryTheirLettersOffThePanel) {
    for (const ClubMotif motif : {ClubMotif::ship, ClubMotif::tractor}) {
        Entrance play(motif);
        play.run(4.6);
        for (const auto& letter : play.panel.letters) {
            EXPECT_EQ(letter->style().size, 34) << core::enumId(motif);
            // Letter positions are relative to the panel, so passing its half width means leaving
            // it on the right.
            EXPECT_GT(letter->position().x(), ClubGoalPanel::halfWidth + 20) << core::enumId(motif);
        }
    }
}

// Returns the colour by value, so it may be called on a temporary Entrance.
QColor letterColour(const Entrance& play) { return play.panel.letters.front()->style().color; }

// The tower swaps white for a fixed blue by comparing the colour's text, so the same white in
// lower case is kept. The replacement is not the secondary colour, and the peacock likewise uses a
// blue found in neither kit colour.
TEST(ClubMotifPlays, AWhiteKitIsReadAsExactTextForTheTowerAndThePeacock) {
    EXPECT_EQ(letterColour(Entrance(ClubMotif::tower, "#FFFFFF", "#C8102E")), QColor("#274488"));
    EXPECT_EQ(letterColour(Entrance(ClubMotif::tower, "#ffffff", "#C8102E")), QColor("#FFFFFF"));
    EXPECT_EQ(letterColour(Entrance(ClubMotif::peacock, "#FFD23F", "#123456")), QColor("#1D428A"));
}

// The cast is unchecked, so the index must name a shape. Indices follow the order in which a
// figure adds its children, and reordering those changes what the tests below look at.
const scene::ShapeNode& shapeAt(const clubart::NodePtr& figure, std::size_t i) {
    return static_cast<const scene::ShapeNode&>(*figure->children().at(i));
}

TEST(ClubFigures, KitColoursThatWouldVanishAreSwappedAndTheShapesSitWhereTheyShould) {
    EXPECT_EQ(shapeAt(clubart::sailingShip("#FFFFFF", "#5A2E1A"), 2).style().fill, QColor("#FFF8E8"));
    EXPECT_EQ(shapeAt(clubart::sailingShip("#ffffff", "#5A2E1A"), 2).style().fill, QColor("#FFFFFF"));
    // A white mane is replaced by a tan, again when the text is upper-case white.
    const auto lion = clubart::lionHead("#FFFFFF", "#F2C14E");
    EXPECT_EQ(shapeAt(lion, 0).style().fill, QColor("#C8963E"));
    const QRectF mane = shapeAt(lion, 0).path().boundingRect();
    EXPECT_NEAR(mane.right(), 38, 1e-9);
    EXPECT_EQ(shapeAt(lion, 0).path().elementCount(), 17); // 16 points and the close
    const QRectF roofs = static_cast<const scene::ShapeNode&>(*clubart::roofline(380)).path().boundingRect();
    EXPECT_DOUBLE_EQ(roofs.left(), -190);
    EXPECT_DOUBLE_EQ(roofs.right(), 190);
    // QRectF takes its bottom as the largest y, so the outline reaches up to y 46 and is centred
    // on x.
    EXPECT_DOUBLE_EQ(roofs.bottom(), 46);
    // Just the part at index 3 changes for a white bird; the body at index 1 keeps the kit's
    // white.
    const auto cockerel = clubart::cockerel("#FFFFFF");
    EXPECT_EQ(shapeAt(cockerel, 3).style().fill, QColor("#1B2A4A"));
    EXPECT_EQ(shapeAt(cockerel, 1).style().fill, QColor("#FFFFFF"));
    // The last argument recolours the part at index 1; without it that part takes the first
    // colour.
    EXPECT_EQ(shapeAt(clubart::bird("#C8102E", "#8E0B20", 1, "#FFFFFF"), 1).style().fill, QColor("#FFFFFF"));
    EXPECT_EQ(shapeAt(clubart::bird("#C8102E", "#8E0B20", 1, std::nullopt), 1).style().fill, QColor("#C8102E"));
    // Each call builds a new figure without a parent, so two of the same kind can be placed
    // separately.
    const auto first = clubart::gull(0.8), second = clubart::gull(0.8);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_DOUBLE_EQ(first->xScale(), 0.8);
}

// Every figure on one sheet, then every motif's panel two and a half seconds in.
TEST(ClubSheets, TheFiguresAndEachMotifsPanelOnALightAndADarkDesktop) {
    test::ensureGui();
    auto figures = scene::Scene::make(QSizeF(1000, 520));
    const std::vector<clubart::NodePtr> drawn{
        clubart::cannon("#EF0107", "#FFFFFF"), clubart::gull(1), clubart::cherryPair(), clubart::target(), clubart::arrow(),
        clubart::magpie(), clubart::roofline(160), clubart::sailingShip("#FFFFFF", "#5A2E1A"),
        clubart::bird("#C8102E", "#8E0B20", 1, std::nullopt), clubart::lionHead("#FFFFFF", "#F2C14E"),
        clubart::cockerel("#FFFFFF"), clubart::tower("#E8E1D0", "#274488"), clubart::wolfHead("#8A8F9C"), clubart::bee(),
        clubart::peacockFan("#FFFFFF", "#1D428A"), clubart::blackCat(), clubart::pawPrint("#F5A623"),
        clubart::elephant("#9AA3B5"), clubart::tractor("#3A64A8"), clubart::fox()};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // These indices are the ship, the peacock fan and the tractor, shrunk to fit their cells;
        // inserting a figure earlier in the list shifts them. The factor multiplies the scale a
        // figure already has, so one built at its own scale keeps its proportion.
        const double scale = i == 7 || i == 14 || i == 18 ? 0.45 : 1;
        drawn[i]->setScale(drawn[i]->xScale() * scale);
        drawn[i]->setPosition({100.0 + 200 * static_cast<double>(i % 5), 440.0 - 125 * static_cast<double>(i / 5)});
        figures->addChild(drawn[i]);
    }
    auto panels = scene::Scene::make(QSizeF(1600, 1000));
    // Held by pointer so that growing the vector does not move an Entrance away from the address
    // its sound callback holds.
    std::vector<std::unique_ptr<Entrance>> plays;
    int n = 0;
    for (const ClubMotif motif : core::allCases<ClubMotif>()) {
        plays.push_back(std::make_unique<Entrance>(motif, "#1D4FB8", "#FFD23F"));
        plays.back()->run(2.5);
        // Four panels to a row: the sixth motif, n of 5, goes to x 600 and y 770.
        plays.back()->effects->setPosition({200.0 + 400 * (n % 4), 920.0 - 150 * (n / 4)});
        panels->addChild(plays.back()->effects);
        ++n;
    }
    for (const auto& [desktop, light] : {std::pair{QColor("#CDEBF7"), true}, std::pair{QColor("#1E1B24"), false}}) {
        EXPECT_FALSE(test::keepSheet(*figures, desktop, light ? "club-figures-light.png" : "club-figures-dark.png").isNull());
        EXPECT_FALSE(test::keepSheet(*panels, desktop, light ? "club-motifs-light.png" : "club-motifs-dark.png").isNull());
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
