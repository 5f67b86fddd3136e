/*
 * Checks a pet menu from its data to the card that draws it. A PetMenu turns sections of items
 * into desktop entries, accessibility actions or card rows; a PetMenuModel, shared with the card,
 * holds the row frames and the hovered row. The card fills in those frames during the host's
 * layout, so tests that read frames or text lines lay the host out first.
 */
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/views/kit/TextView.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/menus/PetMenuCardView.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using Tone = PetMenuItem::Tone;

// The action keeps the raw pointer, so the vector must outlive the item. With a null pointer the
// action runs and records nothing.
PetMenuItem item(const std::string& id, std::vector<std::string>* ran = nullptr, Tone tone = Tone::normal) {
    return {id, "Title " + id, "eye", tone, [ran, id] {
                if (ran != nullptr) ran->push_back(id);
            }};
}

std::vector<std::string> ids(const std::vector<PetMenuItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.id());
    return out;
}

TEST(PetMenu, EmptySectionsAreDroppedInEveryPresentation) {
    std::vector<std::string> ran;
    // Empty sections stand both at the front and in the middle, so neither a leading nor a doubled
    // separator may appear.
    const PetMenu menu("tabs", {{}, {item("a", &ran)}, {}, {item("b", &ran), item("c", &ran)}});
    ASSERT_EQ(menu.sections().size(), 2u);
    EXPECT_EQ(ids(menu.items()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(menu.isEmpty());

    std::vector<std::string> desktop;
    // Separators become "|" so that one list shows both the titles and where the breaks fall.
    for (const auto& entry : menu.desktopMenu()) desktop.push_back(entry.separator ? "|" : entry.title);
    EXPECT_EQ(desktop, (std::vector<std::string>{"Title a", "|", "Title b", "Title c"}));
    // The separator counts as an entry: index 0 is a, 1 is the separator, 2 is b.
    menu.desktopMenu()[2].run();

    const auto actions = menu.accessibilityActions();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[2].name, "Title c");
    // Accessibility actions have no separators, so the same index 2 is c here. That is why the
    // record ends up as b, then c.
    EXPECT_TRUE(actions[2].perform());
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "c"}));

    auto card = PetMenuCardView::make(test::viewContext(), menu, std::make_shared<PetMenuModel>(), false, nullptr);
    // Dividers stand between sections only: two sections, one divider.
    EXPECT_EQ(card->dividerCount(), 1u);
    EXPECT_EQ(card->rows().size(), 3u);

    const PetMenu none("tabs", {{}, {}});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.items().empty());
    EXPECT_TRUE(none.desktopMenu().empty());
}

TEST(PetMenuModel, RowFramesHoldTheirTopLeftEdgesOnly) {
    PetMenuModel model;
    // Frames are x, y, width, height: a covers y from 30 up to 64, b from 66 up to 100, and both
    // cover x from 8 up to 240. A point on the far edge is already outside, so touching rows could
    // never both claim it.
    model.setRowFrames({{"a", {8, 30, 232, 34}}, {"b", {8, 66, 232, 34}}});
    struct Case {
        QPointF point;
        std::optional<std::string> row;
    };
    const Case cases[] = {
        {{8, 30}, "a"},        // top-left corner
        {{100, 64}, std::nullopt}, // bottom edge of a: not a
        {{100, 65}, std::nullopt}, // the gap between rows
        {{100, 66}, "b"},
        {{240, 80}, std::nullopt}, // right edge
        {{239.9, 80}, "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(model.row(c.point), c.row) << c.point.x() << "," << c.point.y();
}

TEST(PetMenuCardView, ReportsRowFramesThatMatchPressesAndHighlightsWithoutRelayout) {
    std::vector<std::string> chosen;
    auto model = std::make_shared<PetMenuModel>();
    int redraws = 0;
    // Counts what the model publishes, which stands for redraws here.
    model->observers().add([&] { ++redraws; });
    const PetMenu menu("tabs", {{item("feed"), item("pet")}, {item("away", nullptr, Tone::quiet)}});
    auto card = PetMenuCardView::make(test::viewContext(), menu, model, true,
                                      [&](const PetMenuItem& it) { chosen.push_back(it.id()); });
    auto host = ViewHost::make(card);
    host->layout();
    ASSERT_EQ(model->rowFrames().size(), 3u);
    EXPECT_EQ(redraws, 0); // reporting frames publishes nothing
    const QRectF feed = model->rowFrames().at("feed");
    const QRectF pet = model->rowFrames().at("pet");
    EXPECT_NEAR(pet.top() - feed.bottom(), 2, 1e-9);
    EXPECT_GE(feed.height(), 34);
    EXPECT_NEAR(feed.left(), 8, 1e-9);
    // The row leaves 8 on the left and 8 on the right, hence 16 less than the card.
    EXPECT_NEAR(feed.width(), PetMenuCardView::width - 16, 1e-9);
    EXPECT_GT(model->rowFrames().at("away").top() - pet.bottom(), 2); // a divider between sections

    EXPECT_EQ(model->row(pet.center()), "pet");
    model->setHovered(model->row(pet.center()));
    // Setting the row that is already hovered publishes nothing, so the count stays at 1.
    model->setHovered(std::string("pet"));
    EXPECT_EQ(redraws, 1);

    // A press in the card's own points lands on the row the frames name.
    EXPECT_TRUE(host->pressAt(pet.center()));
    EXPECT_EQ(chosen, (std::vector<std::string>{"pet"}));
    // The card was made with animation on and no time has passed, so it still has its small
    // starting scale.
    EXPECT_EQ(card->appearance().xScale(), 0.94); // not yet shown
    EXPECT_EQ(card->accessibilityLabel(), "tabs");
}

// The text views under `view`, depth first.
void textsUnder(const View& view, std::vector<const TextView*>& found) {
    // The pointers are borrowed from the view tree and last only as long as it does.
    if (const auto* text = dynamic_cast<const TextView*>(&view)) found.push_back(text);
    for (const auto& child : view.subviews()) textsUnder(*child, found);
}

// A row whose title is a little too long for one line wraps onto a second at the size of every
// other row; it is never drawn smaller than its neighbours.
TEST(PetMenuCardView, ALongRowWrapsAtTheSizeOfTheOthers) {
    for (const char* title : {"Sit up with the computer…", "Sit up with the computer tonight", "Send home for an hour, please"}) {
        const PetMenu menu("tabs", {{{"short", "Feed", "eye", Tone::normal, nullptr},
                                     {"long", title, "eye", Tone::normal, nullptr}}});
        auto card = PetMenuCardView::make(test::viewContext(), menu, std::make_shared<PetMenuModel>(), false, nullptr);
        auto host = ViewHost::make(card);
        host->layout();
        std::vector<const TextView*> texts;
        textsUnder(*card, texts);
        // Finds the text view whose whole text matches, or null if there is none; the assertion
        // below stops the test before a null is used.
        const auto named = [&](const QString& text) {
            const auto found = std::ranges::find(texts, text, &TextView::text);
            return found == texts.end() ? nullptr : *found;
        };
        const TextView* feed = named("Feed");
        // The titles are UTF-8, and one holds an ellipsis character, so they are decoded to match
        // the view's QString.
        const TextView* longer = named(QString::fromUtf8(title));
        ASSERT_TRUE(feed && longer) << title;
        ASSERT_FALSE(feed->lineRects().empty());
        ASSERT_FALSE(longer->lineRects().empty());
        // The height of the first line stands for the type size, which a shrunk title would lower.
        EXPECT_NEAR(longer->lineRects()[0].height(), feed->lineRects()[0].height(), 0.5) << title;
    }
}

TEST(PetMenuCardView, WithoutAnimationTheFirstFrameIsFullSize) {
    const PetMenu menu("tabs", {{item("feed")}});
    auto card = PetMenuCardView::make(test::viewContext(), menu, std::make_shared<PetMenuModel>(), false, nullptr);
    EXPECT_EQ(card->appearance().xScale(), 1);
    EXPECT_EQ(card->appearance().alpha(), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
