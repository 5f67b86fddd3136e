#include "scene/fixtures/ViewTheme.hpp"
#include "scene/views/boards/ShowPanelView.hpp"
#include "scene/views/kit/ViewHost.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

std::shared_ptr<ShowPanelModel> quiz() {
    auto model = std::make_shared<ShowPanelModel>("Snack quiz", "#FF9A62");
    model->setBody("Which snack is crunchiest?");
    model->setOptions({{"a", "Carrot"}, {"b", "Biscuit"}, {"c", "Jelly"}});
    return model;
}

TEST(ShowPanelView, ANewPanelHasOnlyItsHeaderAndAThinBar) {
    auto model = std::make_shared<ShowPanelModel>("Snack quiz", "#FF9A62");
    auto panel = ShowPanelView::make(test::viewContext(), model);
    EXPECT_EQ(ViewHost::make(panel)->layout().width(), ShowPanelView::width);
    EXPECT_EQ(panel->stopButton(), nullptr);
    EXPECT_TRUE(panel->optionButtons().empty());
    EXPECT_DOUBLE_EQ(panel->progressWidth(), 4);
    model->setProgress(0.5);
    EXPECT_DOUBLE_EQ(panel->progressWidth(), 154);
    model->setProgress(1);
    EXPECT_DOUBLE_EQ(panel->progressWidth(), 308);
}

TEST(ShowPanelView, OptionsLookAndSpeakByPickAndReveal) {
    const QColor neutral("#F6F4F8"), amber("#FFF1D6"), green("#DDF5E5"), red("#FDE2E2");
    const QColor amberLine("#C98A12"), greenLine("#2E9E5B"), plainLine("#EBE7EF");
    auto model = quiz();
    const auto a = model->options()[0];
    const auto b = model->options()[1];
    const auto c = model->options()[2];
    struct Expect {
        const ShowPanelOption& option;
        QColor fill, stroke;
        std::string spoken;
    };
    const auto check = [&](std::initializer_list<Expect> expects) {
        for (const auto& e : expects) {
            EXPECT_EQ(ShowPanelView::fill(*model, e.option), e.fill) << e.option.id;
            EXPECT_EQ(ShowPanelView::stroke(*model, e.option), e.stroke) << e.option.id;
            EXPECT_EQ(ShowPanelView::accessibilityLabel(*model, e.option), e.spoken) << e.option.id;
        }
    };
    check({{a, neutral, plainLine, "Carrot"}, {b, neutral, plainLine, "Biscuit"}});
    model->setPicked("b");
    check({{a, neutral, plainLine, "Carrot"}, {b, amber, amberLine, "Biscuit, your pick"}});
    model->setRight("a");
    check({{a, green, greenLine, "Carrot, the right answer"}, {b, red, amberLine, "Biscuit, your pick"},
           {c, neutral, plainLine, "Jelly"}});
    model->setPicked("a"); // the right pick reads as right, not as the pick
    check({{a, green, greenLine, "Carrot, the right answer"}, {b, neutral, plainLine, "Biscuit"}});
    EXPECT_EQ(ShowPanelView::stopLabel(), "Stop the show");
}

TEST(ShowPanelView, PicksAndStopsOnlyWhileOpen) {
    std::vector<std::string> picks;
    int stops = 0;
    auto model = quiz();
    auto panel = ShowPanelView::make(test::viewContext(), model);
    auto host = ViewHost::make(panel);
    host->layout();
    const auto pressOn = [&](const ViewPtr& view) {
        QPointF at = view->frame().center();
        for (const Node* node = view->parent(); node != nullptr && node != host.get(); node = node->parent())
            at += node->position();
        return host->pressAt(at);
    };
    ASSERT_EQ(panel->optionButtons().size(), 3u);
    EXPECT_FALSE(pressOn(panel->optionButtons()[1])); // nobody listens yet

    model->setOnPick([&](const std::string& id) {
        picks.push_back(id);
        model->setPicked(id);
    });
    model->setOnStop([&] { ++stops; });
    host->layout();
    // Two columns: the third option starts the second row under the first.
    EXPECT_EQ(panel->optionButtons()[2]->frame().left(), panel->optionButtons()[0]->frame().left());
    EXPECT_TRUE(pressOn(panel->optionButtons()[1]));
    host->layout();
    EXPECT_FALSE(pressOn(panel->optionButtons()[0])); // locked after a pick
    EXPECT_EQ(picks, (std::vector<std::string>{"b"}));
    ASSERT_NE(panel->stopButton(), nullptr);
    EXPECT_TRUE(pressOn(panel->stopButton()));
    EXPECT_TRUE(pressOn(panel->stopButton()));
    EXPECT_EQ(stops, 2);
}

TEST(ShowPanelView, ScoresAndLongLabelsStayInsideThePanel) {
    auto model = quiz();
    model->setOptions({{"a", "A very long answer that would need three lines or more to show in full here"},
                       {"b", "Short"}});
    model->setScores({{"p1", "Tabs", "3", true}, {"p2", "Gerald the Magnificent of the Upper Shelf", "1", false}});
    auto panel = ShowPanelView::make(test::viewContext(), model);
    EXPECT_EQ(ViewHost::make(panel)->layout().width(), ShowPanelView::width);
    const auto& first = panel->optionButtons()[0];
    EXPECT_LT(first->size().height(), 60); // two lines at most
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
