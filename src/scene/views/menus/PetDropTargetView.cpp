/*
 * Draws a question pill above a rounded target and swaps the whole subtree whenever the shared
 * model reports a change. The model's observer calls the rebuild, which reads the drag state once
 * for the text and, through the outline and pill colours, again for the shapes. Nothing is patched
 * in place, so a new state-dependent part only has to be created in the rebuild.
 */
#include "scene/views/menus/PetDropTargetView.hpp"

#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"

#include <QPainter>

namespace kobble::scene {

namespace {

using render::FontWeight;
using render::Theme;

constexpr double targetRadius = 22;

// The rounded target area, its edge stroked inside: solid while over it, dashed otherwise.
class TargetArea : public View {
public:
    // The look is fixed for the area's life; a change of state brings a new area with the next
    // rebuild.
    explicit TargetArea(PetDropTargetView::Outline look) : look_(look) {}
    QSizeF sizeThatFits(const Proposal& p) const override { return {p.width.value_or(0), p.height.value_or(0)}; }
    bool flexible(Axis) const override { return true; }
    QRectF contentBounds() const override { return QRectF({0, 0}, size()); }
    void drawContent(QPainter& painter) const override {
        painter.fillPath(shapes::roundedRect(size(), targetRadius), look_.fill);
        const double w = look_.width;
        // A stroke is centred on its path, so the path is inset by half the line width to keep the
        // edge within the bounds. At width 4 it moves in by 2 and its radius drops from 22 to 20.
        const QPainterPath edge = shapes::roundedRect(QSizeF(size().width() - w, size().height() - w), targetRadius - w / 2)
                                      .translated(w / 2, w / 2);
        // Flat caps keep each dash at its set length. At width 2.5 the pattern is 2.8 and 2, which
        // draws 7 on and 5 off.
        QPen pen(look_.colour, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        // Qt's dash lengths are in line widths.
        if (look_.dashed) pen.setDashPattern({7 / w, 5 / w});
        painter.strokePath(edge, pen);
    }

private:
    PetDropTargetView::Outline look_;
};

} // namespace

PetDropTargetView::PetDropTargetView(const ViewContext& context, std::shared_ptr<DropTargetModel> model,
                                     std::string label)
    : context_(context), model_(std::move(model)), label_(std::move(label)) {
    observer_ = model_->observers().add([this] { rebuild(); });
    rebuild();
}

// The observer captures this view, while the shared model may live on, so it has to be removed
// here.
PetDropTargetView::~PetDropTargetView() { model_->observers().remove(observer_); }

PetDropTargetView::Outline PetDropTargetView::outline() const {
    if (model_->over()) {
        QColor tint = context_.colour(Theme::primary);
        tint.setAlphaF(0.18f);
        return {context_.colour(Theme::primary), 4, false, tint};
    }
    QColor ink = context_.colour(Theme::bubbleInk);
    ink.setAlphaF(0.55f);
    return {ink, 2.5, true, QColor(255, 255, 255, 26)};
}

QColor PetDropTargetView::pillFill() const { return model_->over() ? context_.colour(Theme::primary) : QColor(Qt::white); }

void PetDropTargetView::rebuild() {
    removeAllChildren();
    clearSubviews();
    const bool over = model_->over();
    const QColor ink = context_.colour(Theme::bubbleInk);
    auto text = TextView::make(label_, context_.text(13, FontWeight::semibold, over ? context_.colour(Theme::onPrimary) : ink));
    auto pill = Layered::make(Frame::make(Padding::make(text, Insets::sides(12, 0)), {.height = 26}));
    pill->behind(ShapeView::make(shapes::capsule(), {.fill = pillFill()}));
    pill->over(ShapeView::make(shapes::capsule(), {.stroke = ink, .lineWidth = 2}));
    auto area = std::make_shared<TargetArea>(outline());
    addSubview(Padding::make(Stack::vertical(6, Align::centre, {pill, area}), Insets::all(2)));
    // New subviews have no layout yet, so they are placed in the frame the view already has. While
    // that frame is empty, as before the first layout, placing is left to the parent.
    if (!frame().isEmpty()) place(frame());
}

} // namespace kobble::scene
