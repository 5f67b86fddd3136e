#include "scene/fixtures/ViewTheme.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/views/cards/ChipFlow.hpp"
#include "scene/views/cards/DesktopCardView.hpp"
#include "scene/views/controls/PillButton.hpp"
#include "scene/views/kit/ViewHost.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

DesktopCardModel model(std::vector<DesktopCardModel::Action> actions = {}, std::optional<int> countdown = {}) {
    DesktopCardModel m;
    m.title = "Water break";
    m.body = "Tabs brought you a glass.";
    m.actions = std::move(actions);
    m.countdown = countdown;
    return m;
}

const CardStyle warm{"#FF7A2F", "#FFE7D6", "#7A2E0C", "", false};

// A card on a scene whose clock the test turns, with every report kept.
struct Shown {
    std::shared_ptr<Scene> scene = Scene::make({400, 400});
    std::shared_ptr<DesktopCardView> card;
    std::shared_ptr<ViewHost> host;
    std::vector<std::string> reports;
    int closes = 0;

    explicit Shown(DesktopCardModel m, bool reduceMotion = false) {
        card = DesktopCardView::make(test::viewContext(render::Appearance::light, reduceMotion), std::move(m),
                                     [this](const std::string& id) { reports.push_back(id); }, [this] { ++closes; });
        host = ViewHost::make(card);
        host->layout();
        host->setTopLeft({20, 380});
        scene->addChild(host);
        scene->advance(0);
    }
    void at(double seconds) { scene->advance(seconds); }
};

TEST(DesktopCardModel, StartsUnrolledAndComparesEveryField) {
    const DesktopCardModel m = model({{"ok", "OK", true}, {"later", "Later", false}});
    EXPECT_FALSE(m.newspaper);
    EXPECT_FALSE(m.call);
    EXPECT_TRUE(m.unrolled);
    DesktopCardModel rolled = m;
    rolled.unrolled = false;
    EXPECT_NE(rolled, m);
    DesktopCardModel swapped = m;
    std::swap(swapped.actions[0], swapped.actions[1]);
    EXPECT_NE(swapped, m);

    DesktopCardModel tagged = m;
    EXPECT_EQ(tagged.shownTag(), std::nullopt);
    tagged.tag = "";
    tagged.style = CardStyle{"#000000", "#FFFFFF", "#000000", "Weather", false};
    EXPECT_EQ(tagged.shownTag(), "Weather");
    tagged.tag = "Rain";
    EXPECT_EQ(tagged.shownTag(), "Rain");
}

TEST(DesktopCardView, WidthsFollowCompactStripAndCall) {
    struct Case {
        bool compact;
        bool styled;
        bool call;
        double width;
    };
    for (const Case c : {Case{false, false, false, 320}, Case{false, true, false, 325}, Case{false, false, true, 325},
                         Case{true, false, false, 260}, Case{true, true, false, 265}, Case{true, false, true, 265}}) {
        DesktopCardModel m = model({{"ok", "OK", true}});
        m.compact = c.compact;
        m.call = c.call;
        if (c.styled) m.style = warm;
        m.title = "A title long enough to wrap onto a second line on the narrower compact card, surely";
        const Shown shown(m);
        EXPECT_EQ(shown.host->size().width(), c.width) << c.compact << c.styled << c.call;
    }
}

TEST(DesktopCardView, ALongTitleWrapsAndTheCardGrowsTaller) {
    DesktopCardModel shortTitle = model();
    DesktopCardModel longTitle = model();
    longTitle.title = "Tabs has been sitting by the door for a while and would really like to go outside now please";
    const Shown a(shortTitle);
    const Shown b(longTitle);
    EXPECT_EQ(b.host->size().width(), 320);
    EXPECT_GT(b.host->size().height(), a.host->size().height() + 15);
}

std::vector<const PillButton*> pills(const View& view) {
    std::vector<const PillButton*> out;
    if (const auto* pill = dynamic_cast<const PillButton*>(&view)) out.push_back(pill);
    for (const auto& child : view.subviews()) {
        const auto more = pills(*child);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

bool hasChipFlow(const View& view) {
    if (dynamic_cast<const ChipFlow*>(&view) != nullptr) return true;
    return std::ranges::any_of(view.subviews(), [](const ViewPtr& v) { return hasChipFlow(*v); });
}

TEST(DesktopCardView, ActionsRowOrChipsAndTheirButtonStyles) {
    using A = DesktopCardModel::Action;
    const std::vector<A> three{{"a", "One", true}, {"b", "Two", false}, {"c", "Three", false}};
    std::vector<A> four = three;
    four.push_back({"d", "Four", false});

    const Shown row(model(three));
    EXPECT_FALSE(hasChipFlow(*row.card));
    const auto rowPills = pills(*row.card);
    ASSERT_EQ(rowPills.size(), 3U);
    EXPECT_EQ(rowPills[0]->kind(), PillButton::Kind::primary);
    EXPECT_EQ(rowPills[1]->kind(), PillButton::Kind::outlined);
    EXPECT_FALSE(rowPills[0]->compact());

    const Shown flowed(model(four));
    EXPECT_TRUE(hasChipFlow(*flowed.card));
    for (const auto* pill : pills(*flowed.card)) EXPECT_TRUE(pill->compact());

    DesktopCardModel chips = model(three);
    chips.chips = true;
    EXPECT_TRUE(hasChipFlow(*Shown(chips).card));
    DesktopCardModel compact = model(three);
    compact.compact = true;
    EXPECT_TRUE(pills(*Shown(compact).card).front()->compact());
}

TEST(DesktopCardView, PressesReportIdsAndClose) {
    Shown shown(model({{"ok", "OK", true}, {"start", "Start", false}}));
    shown.card->pressAction("ok");
    shown.card->pressAction("start"); // no countdown: an ordinary action
    shown.card->pressClose();
    EXPECT_EQ(shown.reports, (std::vector<std::string>{"ok", "start"}));
    EXPECT_EQ(shown.closes, 1);
    // The close button in the top trailing corner, 12 in: pressed by where it is drawn.
    EXPECT_TRUE(shown.host->pressAt({320 - 12 - 11, 12 + 11}));
    EXPECT_EQ(shown.closes, 2);
}

TEST(DesktopCardView, ACountdownShowsEachSecondThenReportsDone) {
    Shown shown(model({{"start", "Start", true}}, 3));
    const double before = shown.host->size().height();
    shown.card->pressAction("start");
    EXPECT_TRUE(shown.reports.empty());
    EXPECT_EQ(shown.card->remaining(), 3);
    EXPECT_GT(shown.card->size().height(), before); // the number takes a row
    shown.at(0.99);
    EXPECT_EQ(shown.card->remaining(), 3);
    shown.at(1.0);
    EXPECT_EQ(shown.card->remaining(), 2);
    shown.card->pressAction("start"); // ignored while counting
    shown.at(2.0);
    EXPECT_EQ(shown.card->remaining(), 1);
    EXPECT_TRUE(shown.reports.empty());
    shown.at(3.0);
    EXPECT_EQ(shown.card->remaining(), std::nullopt);
    EXPECT_EQ(shown.reports, (std::vector<std::string>{"done"}));
    EXPECT_EQ(shown.card->size().height(), before);
    shown.at(10);
    EXPECT_EQ(shown.reports.size(), 1U);
}

TEST(DesktopCardView, ZeroOrNegativeCountdownsReportDoneAtOnce) {
    for (const int seconds : {0, -5}) {
        Shown shown(model({{"start", "Start", true}}, seconds));
        shown.card->pressAction("start");
        EXPECT_EQ(shown.reports, (std::vector<std::string>{"done"})) << seconds;
        EXPECT_EQ(shown.card->remaining(), std::nullopt);
    }
}

TEST(DesktopCardView, ClosingWhileCountingNeverReportsDone) {
    Shown shown(model({{"start", "Start", true}}, 2));
    shown.card->pressAction("start");
    shown.at(1);
    shown.card->pressClose();
    shown.at(5);
    EXPECT_EQ(shown.closes, 1);
    EXPECT_TRUE(shown.reports.empty());
}

TEST(DesktopCardView, APaperCardReportsStartInsteadOfSwallowingIt) {
    DesktopCardModel m = model({{"start", "Start", true}}, 3);
    m.newspaper = true;
    Shown shown(m);
    shown.card->pressAction("start");
    EXPECT_EQ(shown.reports, (std::vector<std::string>{"start"}));
    EXPECT_EQ(shown.card->remaining(), std::nullopt);
    EXPECT_EQ(shown.host->size().width(), 320);
}

TEST(DesktopCardView, ThePhoneWiggleAndIconPulseFollowReduceMotion) {
    DesktopCardModel call = model();
    call.call = true;
    EXPECT_TRUE(Shown(call).card->pulsing());
    EXPECT_FALSE(Shown(call, true).card->pulsing());
    DesktopCardModel pulsing = model();
    pulsing.icon = "drop.fill";
    pulsing.style = warm;
    pulsing.style->pulse = true;
    EXPECT_TRUE(Shown(pulsing).card->pulsing());
    pulsing.style->pulse = false;
    EXPECT_FALSE(Shown(pulsing).card->pulsing());
}

TEST(DesktopCardView, PaperUnrollsFromATenthOfItsHeight) {
    DesktopCardModel m = model();
    m.newspaper = true;
    m.unrolled = false;
    Shown shown(m);
    const View& hanging = *shown.card->subviews().front();
    EXPECT_DOUBLE_EQ(hanging.yScale(), 0.1);
    shown.card->unroll();
    shown.at(0.2);
    EXPECT_GT(hanging.yScale(), 0.5);
    shown.at(5);
    EXPECT_DOUBLE_EQ(hanging.yScale(), 1);
    EXPECT_TRUE(shown.card->model().unrolled);
    EXPECT_DOUBLE_EQ(Shown(m, true).card->subviews().front()->yScale(), 1);
    EXPECT_TRUE(shown.card->unrolled()->model().unrolled);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
