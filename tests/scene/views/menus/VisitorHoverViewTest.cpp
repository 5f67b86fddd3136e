/*
 * Checks the card shown for a visiting pet: its size, buttons, text cutting, fade and looks in
 * both themes. The helpers go from content to a laid-out host and back to the card inside it, so
 * tests can compare cards that differ in one respect. The last test draws sheets of cards and
 * saves them as pictures, checking only that the saving works.
 */
#include "scene/views/menus/VisitorHoverView.hpp"

#include "scene/fixtures/ViewSheet.hpp"
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/views/kit/TextView.hpp"
#include "scene/views/kit/ViewGeometry.hpp"
#include "scene/views/kit/ViewHost.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using Tone = PetMenuItem::Tone;

// Gives the tests one complete card to start from; they pass actions or overwrite single fields to
// get the case they need.
VisitorHoverView::Content guest(std::vector<PetMenuItem> actions = {}) {
    return {.name = "Pip",
            .origin = "From Ana's home",
            .badge = {.letter = "A", .fill = "#7BC8A4", .ink = "#241F2B"},
            .facts = {{"figure.walk.arrival", "Arrived 14:05"}, {"clock", "Leaves 16:05 · 2 h left"}},
            .actions = std::move(actions),
            .spoken = "Pip, visiting. From Ana's home."};
}

// Layout has already run on the returned host, so sizes, lines and button frames can be read and
// pressed straight away.
std::shared_ptr<ViewHost> hosted(VisitorHoverView::Content content, bool animated = false,
                                 std::function<void(const PetMenuItem&)> chosen = {}) {
    auto host = ViewHost::make(
        VisitorHoverView::make(test::viewContext(), std::move(content), animated, std::move(chosen)));
    host->layout();
    return host;
}

// The cast is unchecked, so pass only hosts whose root is a VisitorHoverView, as hosted() makes
// them. The reference is good only while the host lives.
const VisitorHoverView& card(const ViewHost& host) {
    return static_cast<const VisitorHoverView&>(*host.root());
}

TEST(VisitorHoverView, TheCardIsAsWideAsItsChromeAndHasAButtonRowOnlyWithActions) {
    std::vector<std::string> chosen;
    const auto with = hosted(guest({{"guest.treat", "Give a treat", "fork.knife", Tone::normal, {}},
                                    {"guest.home", "Send home", "house", Tone::quiet, {}}}),
                             false, [&](const PetMenuItem& item) { chosen.push_back(item.id()); });
    const auto without = hosted(guest());
    EXPECT_EQ(with->size().width(), VisitorHoverView::width);
    EXPECT_EQ(without->size().width(), VisitorHoverView::width);
    EXPECT_TRUE(card(*without).buttons().empty());
    // The row adds at least 28 for the buttons and 8 for the gap, 36 in all.
    EXPECT_GE(with->size().height() - without->size().height(), 28 + 8)
        << "a row of buttons, and the space before it";

    // A press on a button chooses its action.
    const auto& home = *card(*with).buttons().at("guest.home");
    // The button's frame is relative to its parent, while pressAt takes points of the host, so the
    // frame is converted first.
    const QRectF frame = frameIn(static_cast<const View&>(home), with.get());
    EXPECT_TRUE(with->pressAt(frame.center()));
    EXPECT_EQ(chosen, std::vector<std::string>{"guest.home"});
}

TEST(VisitorHoverView, OutsideTextsArePlainTheNameKeepsToOneLineCutBetweenGraphemes) {
    auto content = guest();
    // Each letter carries a combining accent: a cut between the two would tear a letter apart.
    std::string name;
    // An e and its accent are two UTF-16 units, so the name is 40 letters in 80 units.
    for (int i = 0; i < 40; ++i)
        name += "e\u0301";
    content.name = name;
    content.origin =
        "<b>From</b> a very long way away, over the hills and far beyond the river and the old mill";
    const auto host = hosted(content);
    const auto& view = card(*host);
    EXPECT_EQ(view.name().lineRects().size(), 1u);
    const QString shown = view.name().shownText();
    // Asserted, not expected, because the next step takes the last unit off as the ellipsis.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
    const QString kept = shown.chopped(1);
    EXPECT_LT(kept.size(), QString::fromStdString(name).size());
    // With two units to a letter, an odd count would mean an e parted from its accent. The check
    // on the last unit also catches a cut that starts on the wrong half.
    EXPECT_EQ(kept.size() % 2, 0) << "whole letters only";
    EXPECT_EQ(kept.back(), QChar(0x0301));
    // The origin may run to two lines, unlike the name, and this text is long enough to need both.
    EXPECT_EQ(view.origin().lineRects().size(), 2u);
    EXPECT_TRUE(view.origin().shownText().startsWith("<b>From</b>")) << "markup is shown as it stands";
}

TEST(VisitorHoverView, OnlyAnAnimatedCardFadesIn) {
    // The temporary host lives until the end of the full expression, long enough for the alpha to
    // be read.
    EXPECT_EQ(card(*hosted(guest(), false)).appearance().alpha(), 1);
    EXPECT_EQ(card(*hosted(guest(), true)).appearance().alpha(), 0);
}

TEST(VisitorHoverView, PicturesLightAndDark) {
    for (const auto appearance : {render::Appearance::light, render::Appearance::dark}) {
        // The same appearance goes to the views' context and to the sheet, so the cards and what
        // lies behind them match.
        const ViewContext context = test::viewContext(appearance);
        auto stray = guest({{"stray.stay", "Let it stay", "house.fill", Tone::normal, {}},
                            {"stray.away", "Send away", "hand.wave", Tone::quiet, {}}});
        stray.name = "Stray";
        stray.origin = "Wandered in from somewhere and would like a home";
        stray.badge = {.letter = "?", .fill = "#E4E0EC", .ink = "#4A4558"};
        const QImage sheet = test::viewSheet(
            {{VisitorHoverView::make(context,
                                     guest({{"guest.treat", "Give a treat", "fork.knife", Tone::normal, {}},
                                            {"guest.home", "Send home", "house", Tone::quiet, {}}}),
                                     false, {}),
              VisitorHoverView::make(context, guest(), false, {})},
             {VisitorHoverView::make(context, stray, false, {})}},
            appearance);
        EXPECT_TRUE(test::saveArtifact(sheet, appearance == render::Appearance::light
                                                  ? "visitor-card-light.png"
                                                  : "visitor-card-dark.png"));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
