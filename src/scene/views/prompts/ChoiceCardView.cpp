#include "scene/views/prompts/ChoiceCardView.hpp"

#include "scene/views/controls/CardParts.hpp"
#include "scene/views/kit/Stack.hpp"

namespace kobble::scene {

namespace {

using render::FontWeight;
using render::Theme;

// Both cards: the column padded by 10 on a white rounded card, at its ideal size.
ViewPtr smallCard(const ViewContext& context, ViewPtr column) {
    return cardParts::card(context, Padding::make(std::move(column), Insets::all(10)),
                           {.radius = 16, .border = 2, .shadow = QColor(0, 0, 0, 38)});
}

} // namespace

ChoiceCardView::ChoiceCardView(const ViewContext& context, std::optional<std::string> title,
                               std::vector<Choice> choices, std::function<void(const std::string&)> onChoice) {
    auto column = std::make_shared<Stack>(Axis::vertical, 8, Align::start);
    if (title) column->add(TextView::make(*title, context.text(13, FontWeight::semibold, context.colour(Theme::bubbleInk))));
    auto row = std::make_shared<Stack>(Axis::horizontal, 6, Align::centre);
    auto report = std::make_shared<std::function<void(const std::string&)>>(std::move(onChoice));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        row->add(PillButton::make(context, choices[i].label, i == 0 ? PillButton::Kind::primary : PillButton::Kind::outlined,
                                  true, [report, id = choices[i].id] {
                                      if (*report) (*report)(id);
                                  }));
    }
    column->add(row);
    addSubview(smallCard(context, column));
}

TimeOutCardView::TimeOutCardView(const ViewContext& context, const std::string& title, const std::string& detail,
                                 const std::string& button, std::function<void()> onLetOut) {
    const QColor ink = context.colour(Theme::bubbleInk);
    QColor soft = ink;
    soft.setAlphaF(0.7);
    auto column = Stack::vertical(6, Align::start,
                                  {TextView::make(title, context.text(13, FontWeight::semibold, ink)),
                                   TextView::make(detail, context.text(12, FontWeight::regular, soft)),
                                   PillButton::make(context, button, PillButton::Kind::primary, true, std::move(onLetOut))});
    addSubview(smallCard(context, column));
}

} // namespace kobble::scene
