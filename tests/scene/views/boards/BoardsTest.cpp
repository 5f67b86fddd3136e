/*
 * Checks the goal board, the score bug and the name strip through their static helpers, their
 * laid-out segments and their entrances. Stripes, score text and ink colour are plain functions
 * and are tested without a view. Segment frames need a host's layout first, and animation values
 * need a scene whose clock is advanced. The score bug and the name strip differ on purpose: one
 * has panels of equal height and always animates, the other has uneven segments and obeys reduced
 * motion.
 */
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/views/boards/NameStripView.hpp"
#include "scene/views/boards/ScoreBugView.hpp"
#include "scene/views/boards/TeamGoalBoardView.hpp"
#include "scene/views/kit/ViewHost.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(TeamGoalBoard, BandsEvery44PointsCoverTheWholeBoard) {
    // Bands start one board height left of the edge, because a band leaning at 45° moves right by
    // that height on its way up; the first one fills the top-left corner. Ten starts 44 apart end
    // at -60 + 9 · 44 = 336.
    const auto starts = TeamGoalBoardView::bandStarts({300, 60});
    ASSERT_EQ(starts.size(), 10u);
    EXPECT_EQ(starts.front(), -60);
    EXPECT_EQ(starts[1], -16);
    EXPECT_EQ(starts.back(), 336);
    // Each band leans right at 45°, 14 points wide along the bottom edge.
    const QPainterPath stripes = TeamGoalBoardView::stripes({300, 60});
    EXPECT_TRUE(stripes.contains(QPointF(-60 + 7, 59)));
    // The same first band near the top: 59 points higher it has moved 59 to the right and spans -1
    // to 13, so x = 7 is inside.
    EXPECT_TRUE(stripes.contains(QPointF(7, 1)));
    // At this height the first band ends at -45 and the next starts at -15, so -40 falls in the
    // gap.
    EXPECT_FALSE(stripes.contains(QPointF(-60 + 20, 59)));
}

TEST(TeamGoalBoard, SpeaksWordCodeAndScorelineAndNeverWraps) {
    const ViewContext context = test::viewContext();
    auto board = TeamGoalBoardView::make(context, {"GOAL!", "KOB", "2–1", "#FF9A62", "#241F2B"});
    EXPECT_EQ(board->accessibilityLabel(), "GOAL! KOB. 2–1");
    // "bad" is not a colour, and the board must still be built and measured. The longer text has
    // to make it wider at the same height, which rules out a second line.
    auto longer = TeamGoalBoardView::make(context, {"GOOOOOOOOOOOOOOOOOOOOOOOAL!", "KOB", "12–11", "#FF9A62", "bad"});
    EXPECT_GT(longer->sizeThatFits({}).width(), board->sizeThatFits({}).width() + 200);
    EXPECT_DOUBLE_EQ(longer->sizeThatFits({}).height(), board->sizeThatFits({}).height());
}

TEST(ScoreBug, ScoreTextKeepsSignsAroundAnEnDash) {
    struct Case {
        int home, away;
        const char* text;
    };
    const Case cases[] = {{2, 1, "2\u20131"}, {10, 0, "10\u20130"}, {-1, 2, "-1\u20132"}, {0, -12, "0\u2013-12"}};
    for (const auto& c : cases) EXPECT_EQ(ScoreBugView::scoreText(c.home, c.away), c.text);
}

// A score with no minute, flash or note, which gives a bug with one segment. Tests copy it and add
// the panels they need.
ScoreBugView::Score match() {
    return {.home = "Kobble FC", .away = "Tabs United", .homeColor = "#FF9A62", .awayColor = "#3DB36B",
            .homeScore = 2, .awayScore = 1, .flashColor = "#E5484D"};
}

TEST(ScoreBug, SidePanelsInOrderAndAsTallAsTheBar) {
    const ViewContext context = test::viewContext();
    auto plain = ScoreBugView::make(context, match());
    EXPECT_EQ(plain->segments().size(), 1u);
    auto noteOnly = match();
    noteOnly.note = "Half time";
    EXPECT_EQ(ScoreBugView::make(context, noteOnly)->segments().size(), 2u);

    auto full = match();
    full.minute = "45'";
    full.flash = "GOAL";
    full.note = "VAR";
    auto bug = ScoreBugView::make(context, full);
    ViewHost::make(bug)->layout();
    ASSERT_EQ(bug->segments().size(), 4u);
    const double height = bug->segments()[0]->size().height();
    // The right edge of one segment must be the left edge of the next, starting at 0, so there are
    // no gaps or overlaps.
    double x = 0;
    for (const auto& segment : bug->segments()) {
        EXPECT_DOUBLE_EQ(segment->size().height(), height);
        EXPECT_NEAR(segment->frame().left(), x, 1e-9);
        x = segment->frame().right();
    }
}

TEST(ScoreBug, SlidesInAndPulsesSixLegsEvenWithReducedMotion) {
    auto full = match();
    full.flash = "GOAL";
    auto bug = ScoreBugView::make(test::viewContext(render::Appearance::light, true), full);
    auto scene = Scene::make({600, 100});
    scene->addChild(ViewHost::make(bug));
    // Times are absolute, not steps: a leg lasts 0.45 s, so 0.9 is the end of the second leg.
    scene->advance(0);
    EXPECT_EQ(bug->entrance().offset(), QPointF(-40, 0));
    EXPECT_EQ(bug->entrance().alpha(), 0);
    EXPECT_EQ(bug->flashPanel()->alpha(), 0.75);
    scene->advance(0.45);
    EXPECT_NEAR(bug->flashPanel()->alpha(), 1, 1e-9); // the first leg up
    scene->advance(0.9);
    EXPECT_NEAR(bug->flashPanel()->alpha(), 0.75, 1e-9); // and down
    // Six legs take 2.7 s, so the pulse is over by now. The panel rests at 1, although the sixth
    // leg runs down to 0.75.
    scene->advance(3);
    EXPECT_NEAR(bug->entrance().offset().x(), 0, 1e-3);
    EXPECT_NEAR(bug->entrance().alpha(), 1, 1e-3);
    EXPECT_EQ(bug->flashPanel()->alpha(), 1);
}

TEST(NameStrip, TitleInkFollowsTheTabsBrightness) {
    const QColor navy("#151827");
    struct Case {
        const char* colour;
        QColor ink;
    };
    const Case cases[] = {
        {"#FFFFFF", navy},   {"#151827", Qt::white}, {"#FFD66B", navy}, // light gold
        {"#E5484D", Qt::white},                                           // red: 0.47
        {"#9A9A9A", navy},   {"#999999", Qt::white},                      // just above and at 0.6
        {"nonsense", Qt::white},
    };
    for (const auto& c : cases) EXPECT_EQ(NameStripView::ink(c.colour), c.ink) << c.colour;
}

TEST(NameStrip, SegmentsSitAtTheirOwnHeightsAndMotionCanBeReduced) {
    auto strip = NameStripView::make(test::viewContext(), "REFEREE", std::nullopt, "Match 12", "#F6C445");
    ViewHost::make(strip)->layout();
    // The missing name leaves no empty segment behind, so only the title and the detail remain.
    ASSERT_EQ(strip->segments().size(), 2u);
    EXPECT_NE(strip->segments()[0]->size().height(), strip->segments()[1]->size().height());
    EXPECT_EQ(strip->entrance().alpha(), 0);

    auto still = NameStripView::make(test::viewContext(render::Appearance::light, true), "REFEREE", "Gerald",
                                     std::nullopt, "#F6C445");
    // With reduced motion the strip is in place and opaque from the start, without any scene clock
    // running.
    EXPECT_EQ(still->entrance().alpha(), 1);
    EXPECT_EQ(still->entrance().offset(), QPointF(0, 0));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
