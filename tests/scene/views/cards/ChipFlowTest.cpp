#include "scene/views/cards/ChipFlow.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

class Chip : public View {
public:
    explicit Chip(QSizeF size) : ideal_(size) {}
    QSizeF sizeThatFits(const Proposal&) const override { return ideal_; }

private:
    QSizeF ideal_;
};

struct Flowed {
    QSizeF size;
    std::vector<QRectF> frames;
};

Flowed flow(std::vector<QSizeF> chips, double width, double spacing = 6) {
    auto layout = std::make_shared<ChipFlow>(spacing);
    for (const auto& size : chips) layout->add(std::make_shared<Chip>(size));
    const QSizeF size = layout->sizeThatFits({width, std::nullopt});
    layout->place({{0, 0}, size});
    Flowed out{size, {}};
    for (const auto& child : layout->subviews()) out.frames.push_back(child->frame());
    return out;
}

TEST(ChipFlow, WrapsIntoRowsAtTheGivenWidth) {
    struct Case {
        const char* name;
        std::vector<QSizeF> chips;
        double width;
        std::vector<QPointF> corners;
        double height;
    };
    const Case cases[] = {
        {"three of 100 in 288", {{100, 28}, {100, 28}, {100, 28}}, 288, {{0, 0}, {106, 0}, {0, 34}}, 62},
        {"three of 40 in 100", {{40, 20}, {40, 20}, {40, 20}}, 100, {{0, 0}, {46, 0}, {0, 26}}, 46},
        {"ends exactly on the edge", {{47, 20}, {47, 20}}, 100, {{0, 0}, {53, 0}}, 20},
        {"too wide stays alone", {{30, 20}, {150, 20}, {30, 20}}, 100, {{0, 0}, {0, 26}, {0, 52}}, 72},
        {"first too wide never wraps", {{150, 20}}, 100, {{0, 0}}, 20},
        {"mixed heights", {{40, 10}, {40, 30}, {40, 20}}, 90, {{0, 0}, {46, 0}, {0, 36}}, 56},
        {"compact card, edge reached exactly", {{120, 28}, {110, 28}, {60, 28}}, 236, {{0, 0}, {126, 0}, {0, 34}}, 62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Flowed out = flow(c.chips, c.width);
        EXPECT_EQ(out.size, QSizeF(c.width, c.height));
        ASSERT_EQ(out.frames.size(), c.corners.size());
        for (std::size_t i = 0; i < c.corners.size(); ++i) {
            EXPECT_EQ(out.frames[i].topLeft(), c.corners[i]) << i;
            EXPECT_EQ(out.frames[i].size(), c.chips[i]) << i;
        }
    }
}

TEST(ChipFlow, WithoutChildrenOrWidth) {
    EXPECT_EQ(flow({}, 288).size, QSizeF(288, 0));
    auto layout = std::make_shared<ChipFlow>(6);
    layout->add(std::make_shared<Chip>(QSizeF(40, 20)));
    EXPECT_EQ(layout->sizeThatFits({}), QSizeF(300, 20));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
