#include "scene/views/island/NotchIslandHostView.hpp"

#include "scene/views/island/IslandShape.hpp"
#include "scene/views/island/NotchIslandContent.hpp"
#include "scene/views/island/NotchIslandWings.hpp"
#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Stack.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::scene {

namespace {

// The island's frame: the outline's shape drawn here, the content as children cut to it.
class IslandFrame : public View {
public:
    QSizeF sizeThatFits(const Proposal& p) const override { return {p.width.value_or(0), p.height.value_or(0)}; }
    void show(IslandShape shape, double outline) {
        shape_ = shape;
        outline_ = outline;
        setClip(shape_.path(QRectF({0, 0}, size())));
        touch();
    }
    QRectF contentBounds() const override {
        const double reach = shape_.width / 2 + shape_.flare() + 1;
        return {size().width() / 2 - reach, -1, 2 * reach, shape_.height + 2};
    }
    void drawContent(QPainter& painter) const override {
        const QPainterPath path = shape_.path(QRectF({0, 0}, size()));
        painter.fillPath(path, Qt::black);
        if (outline_ <= 0) return;
        QPen pen(QColor::fromRgbF(1, 1, 1, static_cast<float>(outline_)), 1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    }

protected:
    void resized() override { setClip(shape_.path(QRectF({0, 0}, size()))); }
private:
    IslandShape shape_;
    double outline_ = 0;
};

// Wings and body fade in a moment after the island starts to grow; without reduced motion they
// also settle from 92 % scale at the top.
void fadeIn(Transformed& view, bool reduceMotion) {
    view.setAlpha(0);
    if (!reduceMotion) view.setScale(0.92);
    const Animation curve = reduceMotion ? Animation::easeInOut(0.18) : Animation::spring(0.38, 0.86);
    Transformed* target = &view;
    view.run(Action::sequence({Action::wait(reduceMotion ? 0 : 0.08), curve.action(0, 1, [target, reduceMotion](double t) {
                                   target->setAlpha(std::clamp(t, 0.0, 1.0));
                                   if (!reduceMotion) target->setScale(1 - 0.08 * (1 - t));
                               })}));
}

} // namespace

QSizeF NotchIslandHostView::windowSize(QSizeF notch) {
    return {std::max(560.0, notch.width() + 380), notch.height() + 120};
}

NotchIslandHostView::NotchIslandHostView(const ViewContext& context, std::shared_ptr<NotchIslandState> state,
                                         const PetArtist* artist)
    : context_(context), state_(std::move(state)), artist_(artist) {
    island_ = std::make_shared<IslandFrame>();
    pulse_ = Transformed::make(island_, {0.5, 0});
    addSubview(pulse_);
    island_->setHidden(true);
    pulseCount_ = state_->pulse();
    observer_ = state_->observers().add([this] { update(); });
    update();
}

NotchIslandHostView::~NotchIslandHostView() { state_->observers().remove(observer_); }

double NotchIslandHostView::islandAlpha() const { return island_->hidden() ? 0 : island_->alpha(); }

bool NotchIslandHostView::drawsIsland() const { return islandAlpha() > 0; }

QRectF NotchIslandHostView::contentBounds() const { return {}; }

void NotchIslandHostView::drawContent(QPainter&) const {}

void NotchIslandHostView::arrange(QSizeF size) {
    pulse_->place({{0, 0}, size});
    layOutIsland();
}

void NotchIslandHostView::layOutIsland() {
    auto* frame = static_cast<IslandFrame*>(island_.get());
    frame->show({shown_.width(), shown_.height(), state_->notchSize().height()}, outline_);
    if (content_) content_->place({(island_->size().width() - content_->size().width()) / 2, 0,
                                   content_->size().width(), content_->size().height()});
}

void NotchIslandHostView::update() {
    const NotchIslandState& s = *state_;
    const auto p = s.model() ? s.presentation() : NotchIslandPresentation::hidden;
    const bool presentationChanged = p != presentation_;
    const bool contentChanged = presentationChanged || s.model() != model_ || s.wing() != wing_;
    presentation_ = p;
    model_ = s.model();
    wing_ = s.wing();
    outline_ = p != NotchIslandPresentation::hidden && !s.stripIsBlack() ? 0.2 : 0;
    if (contentChanged) replaceContent(p);
    resize(s.size(p), p == NotchIslandPresentation::hidden ? 0 : 1, presentationChanged);

    if (s.pulse() > pulseCount_ && !s.reduceMotion()) {
        Transformed* target = pulse_.get();
        const Keyframes beat(1, {{0.16, 1.06, Animation::Curve::easeOut}, {0.56, 1.0, Animation::Curve::easeInOut}});
        pulse_->run(beat.action([target](double v) { target->setScale(v); }), "pulse");
    }
    pulseCount_ = s.pulse();
}

void NotchIslandHostView::resize(QSizeF target, double targetAlpha, bool presentationChanged) {
    const double fromAlpha = islandAlpha();
    // A first showing grows out of the notch itself.
    if (fromAlpha <= 0) shown_ = state_->notchSize();
    const QSizeF from = shown_;
    const auto apply = [this, from, target, fromAlpha, targetAlpha](double t) {
        shown_ = from + (target - from) * t;
        const double alpha = std::clamp(fromAlpha + (targetAlpha - fromAlpha) * t, 0.0, 1.0);
        island_->setAlpha(alpha);
        island_->setHidden(alpha <= 0);
        layOutIsland();
    };
    const bool reduce = state_->reduceMotion();
    std::optional<Animation> curve;
    if (presentationChanged) curve = reduce ? Animation::easeInOut(0.18) : Animation::spring(0.5, 0.72);
    else if (!reduce) curve = Animation::spring(0.4, 0.8);
    if (!curve || (target == from && targetAlpha == fromAlpha)) {
        removeAction("resize");
        apply(1);
        return;
    }
    run(curve->action(0, 1, apply), "resize");
}

void NotchIslandHostView::replaceContent(NotchIslandPresentation presentation) {
    if (content_) {
        // The old content leaves quickly and on its own.
        content_->removeAllActions();
        content_->run(Action::sequence({Action::fadeOut(0.12), Action::removeFromParent()}));
        content_.reset();
    }
    if (presentation == NotchIslandPresentation::hidden || !model_) return;
    const NotchIslandState& s = *state_;
    const QSizeF size = s.size(presentation);
    auto column = Stack::vertical(0, Align::centre, {NotchIslandWings::make(context_, *model_,
                                                                           {s.notchSize().width(), wing_, s.notchSize().height()},
                                                                           artist_)});
    if (presentation == NotchIslandPresentation::expanded)
        column->add(Frame::make(NotchIslandContent::make(context_, *model_), {.width = size.width(), .horizontal = Align::start}));
    auto framed = Frame::make(column, {.width = size.width(), .height = size.height(), .vertical = Align::start});
    auto moving = Transformed::make(framed, {0.5, 0});
    fadeIn(*moving, s.reduceMotion());
    auto holder = Frame::make(moving, {.width = size.width(), .height = size.height()});
    holder->place({{0, 0}, size});
    island_->addChild(holder);
    content_ = holder;
}

} // namespace kobble::scene
