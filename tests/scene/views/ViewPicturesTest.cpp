/*
 * Draws the desktop cards, prompts, badges and speech bubbles onto sheets, saves the pictures, and
 * checks their pixels. The helpers build the views; a laid-out sheet then gives the image, the
 * desktop colour behind the views and one box per view, and the two pixel counters work from those
 * three. One counter shows that a view drew something inside its box, the other that nothing was
 * drawn far outside the boxes. A separate test renders a single badge through a scene to check
 * which way its ring fills.
 */
#include "render/fixtures/Canvas.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/fixtures/ViewSheet.hpp"
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/views/cards/DesktopCardView.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/prompts/ChoiceCardView.hpp"
#include "scene/views/prompts/TimeOutCardView.hpp"
#include "scene/views/prompts/RareBadgeView.hpp"
#include "scene/views/speech/SpeechBubbleView.hpp"

#include <gtest/gtest.h>

#include <algorithm>


namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using render::Appearance;

using test::viewSheet;

// The shared starting point for the cards: a title, a body and two actions. Callers change only
// what their form needs, so anything they don't overwrite, such as the body, shows up in their
// picture too.
DesktopCardModel cardModel(const std::string& title) {
    DesktopCardModel m;
    m.title = title;
    m.body = "Tabs has been waiting by the door.";
    m.actions = {{"yes", "Let's go", true}, {"later", "Later", false}};
    return m;
}

std::vector<ViewPtr> cards(const ViewContext& context) {
    // The callbacks do nothing; they are there because the cards take one for actions and one for
    // closing.
    const auto none = [](const std::string&) {};
    const auto close = [] {};
    const CardStyle warm{"#FF7A2F", "#FFE7D6", "#7A2E0C", "Walks", true};
    std::vector<ViewPtr> out;
    out.push_back(DesktopCardView::make(context, cardModel("Time for a walk?"), none, close));
    DesktopCardModel styled = cardModel("Time for a walk?");
    styled.style = warm;
    styled.icon = "figure.walk";
    styled.eyebrow = "Tabs says";
    out.push_back(DesktopCardView::make(context, styled, none, close));
    DesktopCardModel call = cardModel("Gerald is calling");
    call.call = true;
    // Clears the body set by cardModel, so the call card is drawn without one.
    call.body = "";
    call.actions = {{"answer", "Answer", true}, {"decline", "Decline", false}};
    out.push_back(DesktopCardView::make(context, call, none, close));
    DesktopCardModel compact = cardModel("Quick peek");
    compact.compact = true;
    compact.style = warm;
    compact.attribution = "Open-Meteo";
    out.push_back(DesktopCardView::make(context, compact, none, close));
    DesktopCardModel chips = cardModel("How are you feeling?");
    chips.chips = true;
    chips.titleIsQuote = true;
    // Replaces the two default actions with five, which gives the chips more to arrange than the
    // other forms have.
    chips.actions = {{"great", "Great", false}, {"fine", "Fine", false}, {"meh", "Meh", false},
                     {"tired", "Tired", false}, {"stressed", "Stressed", false}};
    out.push_back(DesktopCardView::make(context, chips, none, close));
    DesktopCardModel countdown = cardModel("Stretch break");
    countdown.countdown = 30;
    countdown.actions = {{"start", "Start", true}};
    auto counting = DesktopCardView::make(context, countdown, none, close);
    // The press comes before the card reaches the sheet, so the picture shows the state after
    // "start" and not the untouched card.
    counting->pressAction("start");
    out.push_back(counting);
    DesktopCardModel paper = cardModel("Big news from the kitchen");
    paper.newspaper = true;
    paper.icon = "newspaper";
    paper.body = "Breaking: the snack drawer is open";
    out.push_back(DesktopCardView::make(context, paper, none, close));
    return out;
}

std::vector<ViewPtr> smallViews(const ViewContext& context) {
    std::vector<ViewPtr> out;
    out.push_back(ChoiceCardView::make(context, "Tabs took your window",
                                       {{"treat", "Give a treat"}, {"sorry", "Say sorry"}, {"space", "Give space"}},
                                       [](const std::string&) {}));
    // The smallest choice card: no title and a single choice.
    out.push_back(ChoiceCardView::make(context, std::nullopt, {{"pet", "Pet"}}, [](const std::string&) {}));
    out.push_back(TimeOutCardView::make(context, "Tabs is in time-out", "3 minutes left", "Let them out", [] {}));
    // Full, half and empty, so both ends of the range are drawn as well as a partial ring.
    for (const double progress : {1.0, 0.5, 0.0}) out.push_back(RareBadgeView::make(context, progress));
    out.push_back(HintView::make(context, "Click to pet · drag to throw"));
    return out;
}

std::vector<ViewPtr> bubbles(const ViewContext& context) {
    using Tail = SpeechBubbleView::Tail;
    std::vector<ViewPtr> out;
    // Loudness runs from 0 to 1 with the same long sentence, so differences between these four
    // bubbles come from loudness and tail alone. All three tail directions appear.
    const std::pair<double, Tail> looks[] = {{0, Tail::down}, {0.5, Tail::left}, {0.75, Tail::right}, {1, Tail::down}};
    for (const auto& [loudness, tail] : looks) {
        out.push_back(SpeechBubbleView::make(context,
                                             "Is it snack time yet? I have been very good all day, mostly, and "
                                             "I think I deserve a reward",
                                             tail, loudness, false, "en"));
    }
    out.push_back(SpeechBubbleView::make(context, "Hi!", Tail::down, 0, false, "en"));
    // Arabic here and Hebrew below are written right to left. Each comes with its own language
    // code, and between them they use two tail directions.
    out.push_back(SpeechBubbleView::make(context, "هل حان وقت الوجبة الخفيفة؟ لقد كنت جيدا جدا طوال اليوم", Tail::down,
                                         0.3, false, "ar"));
    out.push_back(SpeechBubbleView::make(context, "מתי אוכלים? חיכיתי כל היום ליד הדלת", Tail::left, 0.8, false, "he"));
    return out;
}

void save(const QImage& image, const char* name) {
    // ASSERT_TRUE returns only from this function. A picture that cannot be saved is reported as a
    // failure, but the calling test goes on to its pixel checks.
    ASSERT_TRUE(render::test::savePicture(image, test::outputDir() / name));
}

// The share of `box`'s pixels that differ from the desktop colour.
double inkedShare(const test::LaidOutSheet& sheet, const QRect& box) {
    const QRgb desktop = sheet.desktop.rgba();
    int count = 0;
    // Cropping to the image keeps pixel() within bounds. A box wholly off the sheet becomes an
    // empty rectangle: the loops don't run, the area is 0 and the share is 0, which then fails the
    // caller's minimum.
    const QRect inside = box & sheet.image.rect();
    // QRect's bottom() and right() are the last row and column inside the box, hence <= here.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The comparison is exact, so a faint shadow or a smoothed edge counts as ink. In a
            // box of 10 by 10 pixels with 40 of them changed, the share is 0.4.
            count += sheet.image.pixel(x, y) == desktop ? 0 : 1;
        }
    }
    const double area = double(inside.width()) * inside.height();
    return area > 0 ? count / area : 0;
}

// Pixels farther than `reach` from every box that are not the desktop colour: what a view drew
// beyond its own frame and its shadow.
int strayPixels(const test::LaidOutSheet& sheet, int reach) {
    const QRgb desktop = sheet.desktop.rgba();
    int stray = 0;
    for (int y = 0; y < sheet.image.height(); ++y) {
        for (int x = 0; x < sheet.image.width(); ++x) {
            if (sheet.image.pixel(x, y) == desktop) continue;
            // A pixel near any one box is accepted, so a view that spills into its neighbour's box
            // is not caught here. Boxes are only searched for pixels that are not desktop, which
            // keeps the scan cheap.
            const bool near = std::ranges::any_of(sheet.boxes, [&](const QRect& box) {
                return box.adjusted(-reach, -reach, reach, reach).contains(x, y);
            });
            stray += near ? 0 : 1;
        }
    }
    return stray;
}

// Each view is drawn, and within its frame and its shadow (a card's reaches 8 points, 16 pixels on
// the sheet).
TEST(ViewPictures, EveryCardFormBubbleAndBadgeInLightAndDark) {
    const int shadowReach = 16;
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        // The second argument asks for reduced motion.
        const ViewContext context = test::viewContext(appearance, true);
        const bool dark = appearance == Appearance::dark;
        const test::LaidOutSheet sheets[] = {
            test::laidOutSheet({cards(context)}, appearance),
            test::laidOutSheet({smallViews(context), bubbles(context)}, appearance),
        };
        // Saved before the checks, so a failing run still leaves the pictures to look at.
        save(sheets[0].image, dark ? "views-cards-dark.png" : "views-cards-light.png");
        save(sheets[1].image, dark ? "views-bubbles-dark.png" : "views-bubbles-light.png");
        for (const auto& sheet : sheets) {
            for (std::size_t i = 0; i < sheet.boxes.size(); ++i) {
                // More than 30% of each box must be inked. The index in the message counts through
                // the boxes of one sheet and starts again at 0 on the next.
                EXPECT_GT(inkedShare(sheet, sheet.boxes[i]), 0.3) << (dark ? "dark" : "light") << " view " << i;
            }
            EXPECT_EQ(strayPixels(sheet, shadowReach), 0) << (dark ? "dark" : "light");
        }
    }
}

TEST(ViewPictures, TheRareRingRunsClockwiseFromTheTop) {
    const ViewContext context = test::viewContext();
    auto half = RareBadgeView::make(context, 0.5);
    auto host = ViewHost::make(half);
    // Layout has to run first: it gives the size for the scene and sets the frames read further
    // down.
    const QSizeF size = host->layout();
    auto scene = Scene::make(size);
    // The scene's y axis points up, so the top-left corner sits at y = height for the badge to
    // fill the scene.
    host->setTopLeft({0, size.height()});
    scene->addChild(host);
    SceneRenderer renderer(4);
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    // The ring's 20-point frame sits under the tag, centred: its right side is drawn, its left not.
    const auto& stack = half->subviews().front();
    const QRectF ring = stack->subviews()[1]->frame();
    // Turns points into pixels with the renderer's scale of 4; the two numbers have to change
    // together. Image rows count downwards, as the view frames do.
    const auto pixel = [&](double x, double y) { return image.pixelColor(int(x * 4), int(y * 4)); };
    // Half a turn clockwise from the top covers the right side, so its middle has the full ring
    // colour. Running the other way would swap the two results. Alpha 0 on the left also shows
    // that no faint track is drawn under the missing half.
    EXPECT_EQ(pixel(ring.right(), ring.center().y()), QColor("#F6C445"));
    EXPECT_EQ(pixel(ring.left(), ring.center().y()).alpha(), 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
