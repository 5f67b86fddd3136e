#include "scene/views/boards/StripChrome.hpp"

#include "scene/views/boards/RoundedClip.hpp"
#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShadowView.hpp"
#include "scene/views/kit/ShapeView.hpp"

#include <algorithm>

namespace kobble::scene {

namespace {
constexpr double entranceShift = 40;
} // namespace

std::shared_ptr<Layered> framedStrip(ViewPtr row, const StripLook& look) {
    auto strip = Layered::make(RoundedClip::make(std::move(row), look.radius));
    strip->behind(ShadowView::make(shapes::roundedRect(look.radius), QColor(0, 0, 0, 64), look.shadowRadius, {0, look.drop}));
    strip->over(ShapeView::make(shapes::roundedRect(look.radius), {.stroke = look.border, .lineWidth = 2}));
    return strip;
}

ViewPtr stripSegment(ViewPtr text, double horizontal, double vertical, QColor fill, bool stretch) {
    ViewPtr padded = Padding::make(std::move(text), Insets::sides(horizontal, vertical));
    if (stretch) padded = Frame::make(padded, {.fillHeight = true});
    auto segment = Layered::make(padded);
    segment->behind(ShapeView::make([](QSizeF size) { return shapes::roundedRect(size, 0); }, {.fill = fill}));
    return segment;
}

void slideIn(Transformed& strip, double response) {
    strip.setOffset({-entranceShift, 0});
    strip.setAlpha(0);
    Transformed* target = &strip;
    strip.run(Animation::spring(response, 0.75).action(0, 1, [target](double t) {
                  target->setOffset({-entranceShift * (1 - t), 0});
                  target->setAlpha(std::clamp(t, 0.0, 1.0));
              }),
              "entrance");
}

} // namespace kobble::scene
