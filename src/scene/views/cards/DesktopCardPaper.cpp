#include "scene/views/cards/DesktopCardView.hpp"
#include "scene/views/controls/CardParts.hpp"
#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShadowView.hpp"
#include "scene/views/kit/Stack.hpp"
#include "scene/views/kit/Transformed.hpp"
#include "scene/views/paper/ExtraBurst.hpp"
#include "scene/views/paper/PaperScroll.hpp"

namespace kobble::scene {

namespace {

using render::FontWeight;

// The paper's colours without a style.
constexpr const char* plainInk = "#5A3E00";
constexpr const char* plainTint = "#FFF9E5";
constexpr const char* plainAccent = "#FFC53D";

// The paper and both rolls as one outline, for the shadow.
QPainterPath paperOutline(QSizeF size) {
    QPainterPath outline = PaperScroll::sheet(size);
    const double r = PaperRoll::height / 2;
    outline.addRoundedRect(QRectF(0, 0, size.width(), PaperRoll::height), r, r);
    outline.addRoundedRect(QRectF(0, size.height() - PaperRoll::height, size.width(), PaperRoll::height), r, r);
    return outline.simplified();
}

} // namespace

ViewPtr DesktopCardView::paper() {
    const DesktopCardModel& m = model_;
    const QColor ink = modelColour(m.style ? m.style->ink : plainInk);
    const QColor tint = modelColour(m.style ? m.style->tint : plainTint);
    const QColor accent = modelColour(m.style ? m.style->accent : plainAccent);

    auto headlineStyle = context_.text(11, FontWeight::bold, ink);
    headlineStyle.letterSpacing = 0.9;
    headlineStyle.maxLines = 1;
    auto headline = Layered::make(Padding::make(
        TextView::make(QString::fromStdString(m.body).toUpper(), headlineStyle), Insets::sides(9, 3)));
    headline->behind(ShapeView::make(shapes::capsule(), {.fill = modelColour("#FFE9A8")}));
    headline->over(ShapeView::make(shapes::capsule(), {.stroke = accent, .lineWidth = 1.5}));
    auto burst = Padding::make(Frame::make(ExtraBurst::make(context_, !context_.reduceMotion), {.width = 46, .height = 46}),
                               {0, 0, 0, 34});
    auto rows = Stack::vertical(8, Align::start, {Stack::horizontal(8, Align::centre, {headline, Spacer::make(4), burst})});

    auto titleRow = std::make_shared<Stack>(Axis::horizontal, 10, Align::start);
    tile_.reset();
    badge_.reset();
    if (m.icon) {
        titleRow->add(cardParts::iconTile(36, {.icon = *m.icon,
                                               .glyphSize = cardParts::symbolSide(17),
                                               .glyph = render::RGB::fromHex(m.style ? m.style->ink : plainInk),
                                               .fill = tint,
                                               .outline = accent}));
    }
    titleRow->add(TextView::make(m.title, context_.text(17, FontWeight::semibold, context_.colour(render::Theme::bubbleInk))));
    rows->add(titleRow);

    if (!m.actions.empty()) {
        std::vector<ViewPtr> buttons;
        for (const auto& action : m.actions) {
            buttons.push_back(PillButton::make(context_, action.label,
                                               action.primary ? PillButton::Kind::primary : PillButton::Kind::outlined,
                                               false, [this, id = action.id] { pressAction(id); }));
        }
        rows->add(Padding::make(Stack::horizontal(8, Align::centre, std::move(buttons)), {2, 0, 0, 0}));
    }

    auto sheet = Layered::make(Frame::make(Padding::make(rows, {26, 20, 30, 20}), {.width = width, .horizontal = Align::start}));
    sheet->behind(PaperScroll::make(context_));
    QColor shadow = modelColour("#241F2B");
    shadow.setAlphaF(0.18);
    sheet->behind(ShadowView::make(paperOutline, shadow, 3, {0, 1}, "paper"));
    sheet->over({cardParts::closeButton(context_, Insets{24, 0, 0, 20}, [this] { pressClose(); }), false, Align::end,
                 Align::start});

    // Rolled up, the whole sheet hangs from its top edge at a tenth of its height.
    auto hanging = Transformed::make(sheet, {0.5, 0});
    hanging->setYScale(m.unrolled || context_.reduceMotion ? 1 : 0.1);
    paper_ = hanging;
    return hanging;
}

void DesktopCardView::unroll() {
    if (model_.unrolled) return;
    model_.unrolled = true;
    if (!paper_ || context_.reduceMotion) {
        rebuild();
        return;
    }
    run(Animation::spring(0.5, 0.5).action(paper_->yScale(), 1, [this](double scale) { paper_->setYScale(scale); }),
        "unroll");
}

} // namespace kobble::scene
