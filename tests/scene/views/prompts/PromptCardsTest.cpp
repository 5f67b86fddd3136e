/*
 * Checks the cards that ask the user something, and the rare badge's ring. Card tests lay out a
 * host, collect the pill buttons from the view tree, press them through the host and look at what
 * the callback recorded. The badge's ring is a plain function of progress and frame, so it is
 * tested without a view.
 */
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/views/controls/PillButton.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/prompts/ChoiceCardView.hpp"
#include "scene/views/prompts/TimeOutCardView.hpp"
#include "scene/views/prompts/RareBadgeView.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// Walks depth first, a view before its children, so the buttons come out in subview order. The
// tests rely on that order to match buttons to answers.
std::vector<std::shared_ptr<const PillButton>> buttonsOf(const ViewPtr& view) {
    std::vector<std::shared_ptr<const PillButton>> out;
    if (auto pill = std::dynamic_pointer_cast<const PillButton>(view)) out.push_back(pill);
    for (const auto& child : view->subviews()) {
        const auto more = buttonsOf(child);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Presses a button where the card shows it.
void press(const ViewHost& host, const View& button) {
    // The frame is in the parent's coordinates. Adding the position of each ancestor below the
    // host turns its centre into a host point, so the button must sit under that host.
    QPointF corner = button.frame().center();
    for (const Node* node = button.parent(); node != nullptr && node != &host; node = node->parent())
        corner += node->position();
    EXPECT_TRUE(host.pressAt(corner));
}

TEST(ChoiceCard, FirstAnswerPrimaryAndPressesReportIdsByPosition) {
    std::vector<std::string> reports;
    auto card = ChoiceCardView::make(test::viewContext(), std::nullopt,
                                     {{"treat", "Same"}, {"sorry", "Same"}, {"space", "Give space"}},
                                     [&](const std::string& id) { reports.push_back(id); });
    auto host = ViewHost::make(card);
    host->layout();
    const auto buttons = buttonsOf(card);
    ASSERT_EQ(buttons.size(), 3U);
    EXPECT_EQ(buttons[0]->kind(), PillButton::Kind::primary);
    EXPECT_EQ(buttons[1]->kind(), PillButton::Kind::outlined);
    EXPECT_TRUE(buttons[2]->compact());
    press(*host, *buttons[1]);
    // A second press reports again; the card does not drop repeats.
    press(*host, *buttons[1]);
    press(*host, *buttons[0]);
    EXPECT_EQ(reports, (std::vector<std::string>{"sorry", "sorry", "treat"}));
}

TEST(ChoiceCard, ALongTitleWidensTheCardInsteadOfWrapping) {
    const auto width = [](std::optional<std::string> title) {
        auto card = ChoiceCardView::make(test::viewContext(), std::move(title), {{"a", "Yes"}}, [](const std::string&) {});
        return ViewHost::make(card)->layout();
    };
    const QSizeF bare = width(std::nullopt);
    const QSizeF titled = width("Tabs took your window and is not giving it back any time soon");
    EXPECT_GT(titled.width(), 350);
    // The title may add less than 30 to the height, which leaves no room for it to wrap over
    // several lines.
    EXPECT_LT(titled.height(), bare.height() + 30);
}

TEST(TimeOutCard, TheButtonLetsThePetOut) {
    int letOut = 0;
    auto card = TimeOutCardView::make(test::viewContext(), "Tabs is in time-out", "3 minutes left", "Let them out",
                                      [&] { ++letOut; });
    auto host = ViewHost::make(card);
    host->layout();
    const auto buttons = buttonsOf(card);
    ASSERT_EQ(buttons.size(), 1U);
    EXPECT_EQ(buttons[0]->kind(), PillButton::Kind::primary);
    press(*host, *buttons[0]);
    EXPECT_EQ(letOut, 1);
}

TEST(RareBadge, TheRingFollowsProgressClampedAndKeepsItsRoom) {
    const QSizeF frame(20, 20);
    // Zero, negative and NaN progress all give no ring.
    EXPECT_TRUE(RareBadgeView::ring(0, frame).isEmpty());
    EXPECT_TRUE(RareBadgeView::ring(-1, frame).isEmpty());
    EXPECT_TRUE(RareBadgeView::ring(std::numeric_limits<double>::quiet_NaN(), frame).isEmpty());
    // The ring starts at the top and runs clockwise, so half of it spans x from 10 to 20 over the
    // full height of 20.
    const QRectF half = RareBadgeView::ring(0.5, frame).boundingRect();
    EXPECT_NEAR(half.left(), 10, 0.01); // the right half, top to bottom
    EXPECT_NEAR(half.height(), 20, 0.01);
    // Progress above 1 is held at 1, a full ring.
    EXPECT_EQ(RareBadgeView::ring(7, frame).boundingRect(), RareBadgeView::ring(1, frame).boundingRect());
    const auto height = [](double progress) { return ViewHost::make(RareBadgeView::make(test::viewContext(), progress))->layout(); };
    // The whole sizes are compared, so a badge without a ring takes the same room as a full one.
    EXPECT_EQ(height(0), height(1));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
