#include "scene/views/boards/ScoreBugView.hpp"

#include "scene/views/boards/StripChrome.hpp"
#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"

namespace kobble::scene {

namespace {

using render::FontWeight;

ViewPtr teamChip(const ViewContext& context, const std::string& name, const std::string& colour) {
    auto bar = Layered::make(Frame::make(ShapeView::make(shapes::roundedRect(2), {.fill = modelColour(colour)}),
                                         {.width = 5, .height = 20}));
    bar->over(ShapeView::make(shapes::roundedRect(2), {.stroke = QColor(255, 255, 255, 153), .lineWidth = 0.5}));
    return Stack::horizontal(5, Align::centre, {bar, TextView::make(name, context.text(17, FontWeight::bold, Qt::white))});
}

} // namespace

std::string ScoreBugView::scoreText(int home, int away) { return std::to_string(home) + "\u2013" + std::to_string(away); }

ScoreBugView::ScoreBugView(const ViewContext& context, Score score) {
    const QColor navyColour = modelColour(navy);
    auto scoreBox = Layered::make(Padding::make(
        TextView::make(scoreText(score.homeScore, score.awayScore), context.text(18, FontWeight::bold, navyColour)),
        Insets::sides(8, 2)));
    scoreBox->behind(ShapeView::make(shapes::roundedRect(5), {.fill = Qt::white}));
    auto main = Stack::horizontal(8, Align::centre, {teamChip(context, score.home, score.homeColor), scoreBox,
                                                     teamChip(context, score.away, score.awayColor)});
    segments_.push_back(stripSegment(main, 10, 6, navyColour, false));
    if (score.minute)
        segments_.push_back(stripSegment(TextView::make(*score.minute, context.text(15, FontWeight::semibold, Qt::white)),
                                         9, 6, modelColour(slate), true));
    if (score.flash) {
        flash_ = stripSegment(TextView::make(*score.flash, context.text(15, FontWeight::bold, Qt::white)), 10, 6,
                              modelColour(score.flashColor), true);
        segments_.push_back(flash_);
    }
    if (score.note)
        segments_.push_back(stripSegment(TextView::make(*score.note, context.text(15, FontWeight::semibold, navyColour)),
                                         10, 6, Qt::white, true));

    auto row = Stack::horizontal(0, Align::centre, {});
    for (const auto& segment : segments_) row->add(segment);
    entrance_ = Transformed::make(framedStrip(row, {8, context.colour(render::Theme::bubbleInk), 6, 3}), {0, 0});
    addSubview(entrance_);
    slideIn(*entrance_, 0.45);

    if (flash_) {
        // Six legs between 0.75 and 1, then it stays lit.
        View* panel = flash_.get();
        panel->setAlpha(0.75);
        const auto legs = Animation::easeInOut(0.45).repeated(6, true);
        panel->run(Action::sequence({legs.action(0.75, 1, [panel](double a) { panel->setAlpha(a); }),
                                     Action::perform([](Node& node) { node.setAlpha(1); })}),
                   "pulse");
    }
}

} // namespace kobble::scene
