#include "scene/views/boards/TeamGoalBoardView.hpp"

#include "content/text/Localization.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <QPainter>

namespace kobble::scene {

namespace {

using render::FontWeight;
using render::Theme;

constexpr double boardRadius = 16;

// The plane of the first colour with the second's bands over it, cut to the board's corners.
class StripedPlane : public View {
public:
    StripedPlane(QColor plane, QColor bands) : plane_(plane), bands_(bands) { bands_.setAlphaF(0.22f); }
    QSizeF sizeThatFits(const Proposal& p) const override { return {p.width.value_or(0), p.height.value_or(0)}; }
    bool flexible(Axis) const override { return true; }
    QRectF contentBounds() const override { return QRectF({0, 0}, size()); }
    void drawContent(QPainter& painter) const override {
        const QPainterPath board = shapes::roundedRect(size(), boardRadius);
        painter.fillPath(board, plane_);
        painter.fillPath(board.intersected(TeamGoalBoardView::stripes(size())), bands_);
    }

private:
    QColor plane_;
    QColor bands_;
};

ViewPtr onShape(ViewPtr content, Insets padding, ShapeOutline outline, QColor fill, QColor ink) {
    auto shape = Layered::make(Padding::make(std::move(content), padding));
    shape->behind(ShapeView::make(outline, {.fill = fill}));
    shape->over(ShapeView::make(outline, {.stroke = ink, .lineWidth = 2}));
    return shape;
}

} // namespace

std::vector<double> TeamGoalBoardView::bandStarts(QSizeF size) {
    std::vector<double> starts;
    for (double x = -size.height(); x < size.width() + size.height(); x += 44) starts.push_back(x);
    return starts;
}

QPainterPath TeamGoalBoardView::stripes(QSizeF size) {
    const double h = size.height();
    QPainterPath path;
    for (const double x : bandStarts(size)) {
        path.moveTo(x, h);
        path.lineTo(x + h, 0);
        path.lineTo(x + h + 14, 0);
        path.lineTo(x + 14, h);
        path.closeSubpath();
    }
    return path;
}

TeamGoalBoardView::TeamGoalBoardView(const ViewContext& context, Goal goal) : goal_(std::move(goal)) {
    const QColor ink = context.colour(Theme::bubbleInk);
    const QColor primary = modelColour(goal_.primary);
    const QColor secondary = modelColour(goal_.secondary);

    auto badge = onShape(TextView::make(goal_.tla, context.text(26, FontWeight::bold, primary)), Insets::sides(12, 4),
                         shapes::roundedRect(10), secondary, ink);

    QColor shadowInk = ink;
    shadowInk.setAlphaF(0.35f);
    auto shadow = Transformed::make(TextView::make(goal_.word, context.text(30, FontWeight::bold, shadowInk)), {0, 0});
    shadow->setOffset({2, 2});
    auto word = Layered::make(TextView::make(goal_.word, context.text(30, FontWeight::bold, secondary)));
    word->behind(shadow);

    auto score = onShape(TextView::make(goal_.scoreline, context.text(20, FontWeight::semibold, ink)),
                         Insets::sides(10, 4), shapes::capsule(), Qt::white, ink);

    auto board = Layered::make(Padding::make(Stack::horizontal(14, Align::centre, {badge, word, score}), Insets::sides(22, 12)));
    board->behind(std::make_shared<StripedPlane>(primary, secondary));
    board->over(ShapeView::make(shapes::roundedRect(boardRadius), {.stroke = ink, .lineWidth = 2.5}));
    addSubview(board);
}

std::string TeamGoalBoardView::accessibilityLabel() const {
    return content::L("{word} {tla}. {scoreline}",
                      {{"word", goal_.word}, {"tla", goal_.tla}, {"scoreline", goal_.scoreline}});
}

} // namespace kobble::scene
