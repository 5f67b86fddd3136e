#include "scene/views/paper/PaperScroll.hpp"

#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Transformed.hpp"

namespace kobble::scene {

namespace {

const QColor cream = modelColour("#F3E2B0");

ViewPtr ring(const QColor& ink) {
    return Frame::make(ShapeView::make(shapes::circle(), {.stroke = ink, .lineWidth = 1.6}), {.width = 7, .height = 7});
}

// The roll's layers over its capsule: outline, ends, highlight and ribbon.
void addRollLayers(Layered* layers, const ViewContext& context, bool ribbon) {
    const QColor ink = context.colour(render::Theme::bubbleInk);
    layers->over(ShapeView::make(shapes::capsule(), {.stroke = ink, .lineWidth = 2.5}));
    layers->over(Padding::make(Stack::horizontal(0, Align::centre, {ring(ink), Spacer::make(), ring(ink)}),
                               Insets::sides(8, 0)));
    QColor shine(Qt::white);
    shine.setAlphaF(0.55);
    auto highlight = Transformed::make(
        Padding::make(Frame::make(ShapeView::make(shapes::capsule(), {.fill = shine}), {.height = 2.5, .fillWidth = true}),
                      Insets::sides(22, 0)));
    highlight->setOffset({0, -3});
    layers->over(highlight);
    if (ribbon) {
        auto band = Layered::make(
            Frame::make(ShapeView::make(shapes::roundedRect(0), {.fill = modelColour("#E5484D")}), {.width = 12}));
        band->over(ShapeView::make(shapes::roundedRect(0), {.stroke = ink, .lineWidth = 2}));
        layers->over(Padding::make(Stack::horizontal(0, Align::centre, {band, Spacer::make()}), {0, 40, 0, 0}));
    }
}

QPolygonF sheetPoints(QSizeF s) {
    const double w = s.width();
    const double h = s.height();
    return QPolygonF({{8, 11}, {w - 8, 11}, {w - 8, h - 35}, {w - 32, h - 11}, {8, h - 11}});
}

} // namespace

PaperRoll::PaperRoll(const ViewContext& context, bool ribbon)
    : Layered(ShapeView::make(shapes::capsule(), {.fill = cream})), ribbon_(ribbon) {
    addRollLayers(this, context, ribbon);
}

QPainterPath PaperScroll::sheet(QSizeF size) {
    QPainterPath path;
    path.addPolygon(sheetPoints(size));
    path.closeSubpath();
    return path;
}

QPainterPath PaperScroll::corner(QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    QPainterPath path;
    path.addPolygon(QPolygonF({{w - 32, h - 11}, {w - 8, h - 35}, {w - 32, h - 35}}));
    path.closeSubpath();
    return path;
}

PaperScroll::PaperScroll(const ViewContext& context) : Layered(ShapeView::make(sheet, {.fill = modelColour("#FFF9E5")})) {
    const QColor ink = context.colour(render::Theme::bubbleInk);
    const ShapeView::Paint outline{.stroke = ink, .strokeInside = false, .join = Qt::RoundJoin};
    auto sheetLine = outline;
    sheetLine.lineWidth = 2.5;
    auto cornerLine = outline;
    cornerLine.lineWidth = 2;
    over(ShapeView::make(sheet, sheetLine));
    over(ShapeView::make(corner, {.fill = cream}));
    over(ShapeView::make(corner, cornerLine));
    over(Stack::vertical(0, Align::centre, {std::make_shared<PaperRoll>(context, true), Spacer::make(),
                                            std::make_shared<PaperRoll>(context, false)}));
}

} // namespace kobble::scene
