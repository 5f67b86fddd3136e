/*
 * Checks the goal panel shown for clubs that have a motif, from plain text and colour rules up to
 * its life on the stage. A team name selects a motif, the kit colours decide the ink, and the
 * pieces put a panel into the effects layer of the display's scene. The stage tests find that
 * panel again by node name and step the clock to follow its letters and its removal. The last test
 * draws finished panels to picture sheets without running any animation.
 */
#include "audio/names/SoundEffect.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/scenes/matchday/ClubGoalPanel.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Matching ignores case and looks for words inside the name, so Forest Green Rovers gets the arrow
// just as Nottingham Forest does. An unlisted or empty name gives no motif, and the order of words
// within the name does not decide a tie.
TEST(ClubMotifs, TheFirstClubANameContainsGivesItsMotif) {
    const std::vector<std::pair<std::string, std::optional<ClubMotif>>> rows{
        {"Nottingham Forest", ClubMotif::arrow},   {"MANCHESTER UNITED", ClubMotif::ship},
        {"Man City", ClubMotif::blueMoon},         {"Man Utd", ClubMotif::ship},
        {"West Ham United", ClubMotif::bubbles},   {"Solihull Moors", ClubMotif::tigerPaw},
        {"Forest Green Rovers", ClubMotif::arrow}, {"Aston Villa", ClubMotif::lion},
        {"Chelsea", ClubMotif::lion},              {"Wolverhampton Wanderers", ClubMotif::wolf},
        {"Sheffield Wednesday", std::nullopt},     {"", std::nullopt},
        // Two clubs' words in one name: the earlier row wins.
        {"Arsenal of Brighton", ClubMotif::cannon}, {"Brighton Arsenal", ClubMotif::cannon},
    };
    for (const auto& [name, motif] : rows) EXPECT_EQ(clubMotifForTeam(name), motif) << name;
    EXPECT_EQ(core::enumFromId<ClubMotif>("blueMoon"), ClubMotif::blueMoon);
    // Motif ids, unlike team names, must match in case and spacing.
    for (const std::string_view text : {"bluemoon", "BlueMoon", "blue Moon"}) EXPECT_FALSE(core::enumFromId<ClubMotif>(text));
}

// Full red alone gives its weight of 0.2126, and white gives 1. An invalid colour counts as 0.5,
// midway between black and white.
TEST(ClubMotifs, LuminanceReadsTheChannelsAsTheyStand) {
    EXPECT_DOUBLE_EQ(clubLuminance(Qt::white), 1);
    EXPECT_DOUBLE_EQ(clubLuminance(Qt::black), 0);
    EXPECT_NEAR(clubLuminance(QColor(255, 0, 0)), 0.2126, 1e-9);
    EXPECT_DOUBLE_EQ(clubLuminance(QColor()), 0.5);
}

SportsMoment sample(std::optional<std::string> player, std::optional<std::string> minute) {
    return SportsMoment{.scoreline = "HOM 2–1 AWY", .player = std::move(player), .minute = std::move(minute)};
}

// The minute is shown just when a player is given. An empty player still counts as given, so its
// row keeps the space before the minute, or the bare separator when there is no minute.
// Upper-casing has to handle letters beyond ASCII, as in the first row.
TEST(ClubGoalPanels, TheBandNamesTheScorerAndTheScore) {
    EXPECT_EQ(ClubGoalPanel::bandText(sample("Ödegaard", "67'")), "ÖDEGAARD 67'  ·  HOM 2–1 AWY");
    EXPECT_EQ(ClubGoalPanel::bandText(sample("Saka", std::nullopt)), "SAKA  ·  HOM 2–1 AWY");
    EXPECT_EQ(ClubGoalPanel::bandText(sample(std::nullopt, "67'")), "HOM 2–1 AWY");
    EXPECT_EQ(ClubGoalPanel::bandText(sample("", "67'")), " 67'  ·  HOM 2–1 AWY");
    EXPECT_EQ(ClubGoalPanel::bandText(sample("", std::nullopt)), "  ·  HOM 2–1 AWY");
}

TEST(ClubGoalPanels, LettersAndBandTextTakeTheColourThatReadsOnTheKit) {
    const QColor ink = scene::hexColour(clubInk), white(Qt::white);
    struct Row {
        std::string primary, secondary;
        QColor letters, band;
    };
    // The last three rows keep a yellow primary and vary a grey secondary. Going from 7F to 80,
    // across half of 255, turns the letters from ink to white, while the band's text is still
    // white at 80 and has become ink by 9C. The two choices therefore have separate limits, and
    // the band's depends on the secondary colour alone.
    for (const Row& row : {Row{"#FFFFFF", "#C8102E", ink, white}, Row{"#C8102E", "#FFFFFF", white, ink},
                           Row{"#101010", "#303030", white, white}, Row{"#FFD23F", "#808080", white, white},
                           Row{"#FFD23F", "#9C9C9C", white, ink}, Row{"#FFD23F", "#7F7F7F", ink, white}}) {
        const QColor p = scene::hexColour(row.primary), s = scene::hexColour(row.secondary);
        EXPECT_EQ(ClubGoalPanel::letterColour(ClubMotif::cannon, p, s), row.letters) << row.primary << row.secondary;
        EXPECT_EQ(ClubGoalPanel::bandInk(s), row.band) << row.secondary;
    }
    // This motif has a letter colour of its own, even on an all-white kit.
    EXPECT_EQ(ClubGoalPanel::letterColour(ClubMotif::blueMoon, white, white), scene::hexColour("#BFE3FF"));
}

struct ClubGoals : ::testing::Test, test::SportsWorld {
    TeamLook team{.tla = "HOM", .primary = "#EF0107", .secondary = "#FFFFFF", .motif = ClubMotif::cannon};
    SportsMoment moment = sample("Player 9", "67'");
    // Searches by node name because other effects may share the layer; the result is a fresh
    // snapshot, so call it again after the clock moves.
    std::vector<std::shared_ptr<scene::Node>> panels() const {
        std::vector<std::shared_ptr<scene::Node>> found;
        for (const auto& child : stage.scene(1)->effects().children())
            if (child->name() == "clubGoal") found.push_back(child);
        return found;
    }
    // Takes the labels at z 5 among the children of the panel's first child, which separates the
    // letters from other labels there. A panel must be present, since front is called on the list
    // unchecked. Changing that depth or nesting in the panel means changing this search.
    std::vector<std::shared_ptr<scene::LabelNode>> letters() const {
        std::vector<std::shared_ptr<scene::LabelNode>> found;
        for (const auto& node : panels().front()->children().front()->children())
            if (auto label = std::dynamic_pointer_cast<scene::LabelNode>(node); label && label->zPosition() == 5)
                found.push_back(label);
        return found;
    }
};

TEST_F(ClubGoals, AGoalOfAClubWithAMotifShowsItsPanelInsteadOfTheBoardAndTheLettersComeIn) {
    pieces().showGoalBoard(team, moment);
    ASSERT_EQ(panels().size(), 1u);
    const auto root = panels().front();
    const DisplayInfo& display = stage.displays().front();
    EXPECT_DOUBLE_EQ(root->position().x(), display.frame.width() / 2);
    EXPECT_DOUBLE_EQ(root->position().y(), display.visibleFrame.height() - 56 - 26);
    const auto shown = letters();
    ASSERT_EQ(shown.size(), 4u);
    // Four letters 46 points apart are centred on zero: -69, -23, 23 and 69.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(shown[i]->position().x(), (i - 1.5) * 46);
    EXPECT_TRUE(std::ranges::all_of(shown, [](const auto& l) { return l->alpha() == 0; }));
    play(2.1); // the cannon's last shot lands at 1.81 s
    EXPECT_TRUE(std::ranges::all_of(shown, [](const auto& l) { return l->alpha() == 1 && l->xScale() == 1; }));
    EXPECT_EQ(std::ranges::count(app.sounds, audio::SoundEffect::thump), 4);
    EXPECT_TRUE(reader.announced.empty());
    // Brings the clock to 5.45 s with the panel still up; the next 0.1 s, to 5.55 s, must see it
    // removed.
    play(3.35);
    EXPECT_EQ(panels().size(), 1u);
    play(0.1);
    EXPECT_TRUE(panels().empty());
}

TEST_F(ClubGoals, ASecondPanelTakesTheFirstsPlaceAndReduceMotionShowsTheLettersAtOnce) {
    pieces().showClubGoal(ClubMotif::cannon, team, moment);
    // Holding the first panel keeps its address from being reused, so the later inequality really
    // shows that a new node was made.
    const auto first = panels().front();
    stage.reduceMotion = true;
    pieces().showClubGoal(ClubMotif::ship, team, moment);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_NE(panels().front(), first);
    // No time has been played, so the letters must be set in place when the panel is shown, not by
    // an action.
    EXPECT_TRUE(std::ranges::all_of(letters(), [](const auto& l) { return l->alpha() == 1 && l->xScale() == 1; }));
    // The panel itself still scales in.
    EXPECT_DOUBLE_EQ(panels().front()->xScale(), 0.6);
}

// Panels of a few clubs' colours with their letters in, over a light and a dark desktop.
TEST(ClubGoalSheet, PanelsInTheirClubsColours) {
    test::ensureGui();
    const scene::ViewContext context{test::theme()};
    auto sheet = scene::Scene::make(QSizeF(840, 520));
    struct Club {
        ClubMotif motif;
        std::string primary, secondary;
    };
    const Club clubs[] = {{ClubMotif::cannon, "#EF0107", "#FFFFFF"}, {ClubMotif::blueMoon, "#6CABDD", "#FFFFFF"},
                          {ClubMotif::magpie, "#241F20", "#FFFFFF"}, {ClubMotif::cottage, "#FFFFFF", "#C8102E"},
                          {ClubMotif::bee, "#FFD23F", "#9C9C9C"},    {ClubMotif::wolf, "#FDB913", "#231F20"}};
    for (std::size_t i = 0; i < std::size(clubs); ++i) {
        const TeamLook team{.tla = "HOM", .primary = clubs[i].primary, .secondary = clubs[i].secondary,
                            .motif = clubs[i].motif};
        const ClubGoalPanel panel = ClubGoalPanel::make(clubs[i].motif, team, sample("Player 9", "67'"), context);
        // Puts the letters in directly, as no motif's entrance is played here to reveal them.
        panel.showLetters();
        // Two columns and three rows; the integer division gives the row, so the sixth club, index
        // 5, sits at x 630 and y 120.
        panel.root->setPosition({210.0 + 420 * static_cast<double>(i % 2), 440.0 - 160 * static_cast<double>(i / 2)});
        sheet->addChild(panel.root);
    }
    for (const auto& [desktop, file] : {std::pair{QColor("#CDEBF7"), "club-goals-light.png"},
                                        std::pair{QColor("#1E1B24"), "club-goals-dark.png"}})
        EXPECT_FALSE(test::keepSheet(*sheet, desktop, file).isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
