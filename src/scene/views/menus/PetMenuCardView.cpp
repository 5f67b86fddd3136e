/*
 * Builds the card once in its constructor and afterwards only recolours the row highlights.
 * Pointer state comes in two ways: hover through the shared model's observer, and the held row
 * through a direct call; both end in the same restyle. Layout sends data the other way, handing
 * each row's frame to the model so that a point can be matched to a row. Rows, highlights and
 * frames are all keyed by item id, which ties the three together.
 */
#include "scene/views/menus/PetMenuCardView.hpp"

#include "scene/views/controls/CardParts.hpp"
#include "scene/views/controls/IconView.hpp"
#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShadowView.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"
#include "scene/views/kit/ViewGeometry.hpp"

#include <QPainter>

namespace kobble::scene {

namespace {

using render::FontWeight;
using render::Theme;

constexpr double cardRadius = 20;

// A row's capsule behind and around it: clear at rest, coloured when hovered or pressed.
class RowHighlight : public View {
public:
    QSizeF sizeThatFits(const Proposal& p) const override { return {p.width.value_or(0), p.height.value_or(0)}; }
    bool flexible(Axis) const override { return true; }
    // Unchanged colours return early, because a restyle visits every row while a hover usually
    // changes just two of them.
    void setColours(std::optional<QColor> fill, std::optional<QColor> border) {
        if (fill == fill_ && border == border_) return;
        fill_ = fill;
        border_ = border;
        touch();
    }
    // With neither fill nor border there is nothing to draw, so the bounds are empty.
    QRectF contentBounds() const override { return fill_ || border_ ? QRectF({0, 0}, size()) : QRectF(); }
    void drawContent(QPainter& painter) const override {
        const QPainterPath capsule = shapes::capsule()(size());
        if (fill_) painter.fillPath(capsule, *fill_);
        if (border_) {
            const double w = 1.5;
            // Insetting the path by half of the 1.5 line, 0.75 a side, keeps the border inside the
            // row.
            painter.strokePath(shapes::capsule()(QSizeF(size().width() - w, size().height() - w)).translated(w / 2, w / 2),
                               QPen(*border_, w));
        }
    }

private:
    std::optional<QColor> fill_;
    std::optional<QColor> border_;
};

// The spacer takes up the width left after the title, so the icon and text stay at the leading
// edge of a row that fills the card.
ViewPtr rowContent(const ViewContext& context, const PetMenuItem& item) {
    const auto tone = item.tone == PetMenuItem::Tone::quiet ? Theme::inkSecondary : Theme::ink;
    auto icon = Layered::make(Frame::make(IconView::make(item.symbol, cardParts::symbolSide(13), context.theme.resolve(tone),
                                                         FontWeight::semibold),
                                          {.width = 26, .height = 26}));
    icon->behind(ShapeView::make(shapes::circle(), {.fill = context.colour(Theme::menuIcon)}));
    auto title = context.text(14, FontWeight::medium, context.colour(tone));
    // A long title wraps onto a second line; shrunk, its row would stand out among the others.
    title.maxLines = 2;
    auto row = Stack::horizontal(9, Align::centre, {icon, TextView::make(item.title, title), Spacer::make()});
    return Frame::make(Padding::make(row, Insets::sides(5, 3)), {.minHeight = 34, .fillWidth = true});
}

ViewPtr divider(const ViewContext& context) {
    auto line = Frame::make(ShapeView::make(shapes::roundedRect(0), {.fill = context.colour(Theme::menuLine)}),
                            {.height = 1.5, .fillWidth = true});
    return Padding::make(line, Insets::sides(10, 5));
}

} // namespace

PetMenuCardView::PetMenuCardView(const ViewContext& context, PetMenu menu, std::shared_ptr<PetMenuModel> model,
                                 bool animated, std::function<void(const PetMenuItem&)> onChoose)
    : menu_(std::move(menu)), model_(std::move(model)) {
    setRightToLeft(context.theme.rightToLeft());
    pressedFill_ = context.colour(Theme::primary);
    pressedBorder_ = context.colour(Theme::menuBorder);
    hoverFill_ = context.colour(Theme::selectedFill);
    hoverBorder_ = context.colour(Theme::warmLine);

    auto headerStyle = context.text(11, FontWeight::semibold, context.colour(Theme::inkSecondary));
    headerStyle.letterSpacing = 0.9;
    headerStyle.maxLines = 1;
    auto column = Stack::vertical(0, Align::start,
                                  {Padding::make(TextView::make(QString::fromStdString(menu_.petName).toUpper(), headerStyle),
                                                 {.top = 4, .leading = 12, .bottom = 6, .trailing = 12})});
    for (std::size_t i = 0; i < menu_.sections().size(); ++i) {
        if (i > 0) {
            column->add(divider(context));
            ++dividers_;
        }
        // The gap of 2 lies between rows of one section. With rows at their least height of 34,
        // the second starts at 36.
        auto rows = Stack::vertical(2, Align::start, {});
        for (const auto& item : menu_.sections()[i]) {
            auto highlight = std::make_shared<RowHighlight>();
            auto row = Layered::make(rowContent(context, item));
            row->behind(highlight);
            // The item is captured by copy, so a press does not depend on the menu's own storage.
            row->setOnPress([onChoose, item] {
                if (onChoose) onChoose(item);
            });
            // Ids must be unique within the menu. A repeated one would replace the earlier entry
            // in both maps, leaving that first row drawn but without hover colours or a reported
            // frame.
            rows_[item.id()] = row;
            highlights_[item.id()] = highlight;
            rows->add(row);
        }
        column->add(rows);
    }

    // The card's width is fixed at 248; the padding of 8 on each side leaves 232 for the rows.
    auto body = Layered::make(Frame::make(Padding::make(column, Insets::all(8)), {.width = width, .horizontal = Align::start}));
    body->behind(ShapeView::make(shapes::roundedRect(cardRadius), {.fill = context.colour(Theme::menuFill)}));
    // Each further layer put behind goes below the ones before it, so the shadow must be added
    // after the fill.
    body->behind(ShadowView::make(shapes::roundedRect(cardRadius), QColor(36, 31, 43, 46), 3, {0, 1}));
    body->over(ShapeView::make(shapes::roundedRect(cardRadius), {.stroke = context.colour(Theme::menuBorder), .lineWidth = 2.5}));
    appearance_ = Transformed::make(body, {0, 0.5});
    addSubview(appearance_);
    if (animated) {
        // The start pose is set before the action runs, so the card does not show at full size
        // first. Halfway through the eased value, at 0.5, the scale is 0.97 and the alpha 0.5.
        appearance_->setScale(0.94);
        appearance_->setAlpha(0);
        // The action runs on the very node it changes. A shared pointer captured there could keep
        // the node alive through its own action, so a raw one is used.
        Transformed* target = appearance_.get();
        appearance_->run(Animation::easeOut(0.12).action(0, 1, [target](double t) {
            target->setScale(0.94 + 0.06 * t);
            target->setAlpha(t);
        }));
    }
    observer_ = model_->observers().add([this] { restyle(); });
    // The model may already hold a hovered row when the card is made, and no notification would
    // come for it.
    restyle();
}

// The model is shared and may outlive the card, whose pointer the observer holds.
PetMenuCardView::~PetMenuCardView() { model_->observers().remove(observer_); }

// The pressed row is the card's own state, outside the model, so no observer fires and the restyle
// is called directly.
void PetMenuCardView::setPressed(std::optional<std::string> id) {
    pressed_ = std::move(id);
    restyle();
}

void PetMenuCardView::restyle() {
    for (const auto& [id, view] : highlights_) {
        // The cast holds because the constructor stores nothing but row highlights in this map.
        auto& highlight = static_cast<RowHighlight&>(*view);
        // Pressed is tested before hovered, so a row that is both is drawn pressed. An empty
        // optional equals no id, so with nothing pressed or hovered every row is cleared.
        if (id == pressed_) highlight.setColours(pressedFill_, pressedBorder_);
        else if (id == model_->hovered()) highlight.setColours(hoverFill_, hoverBorder_);
        else highlight.setColours(std::nullopt, std::nullopt);
    }
}

void PetMenuCardView::arrange(QSizeF size) {
    // The base class has to arrange the subviews first, since the frames read below come from that
    // layout.
    View::arrange(size);
    std::map<std::string, QRectF> frames;
    // Frames are measured up to the content inside the transform, so the opening scale does not
    // affect them and hit testing uses the card's final size.
    const Node* card = appearance_->subviews().front().get();
    for (const auto& [id, row] : rows_) frames[id] = frameIn(*row, card);
    model_->setRowFrames(std::move(frames));
}

} // namespace kobble::scene
