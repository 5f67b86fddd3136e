#include "scene/views/banners/BannerView.hpp"

#include "scene/views/banners/ClothBanner.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"
#include "scene/views/kit/ViewGeometry.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <limits>

namespace kobble::scene {

namespace {

using render::FontWeight;
using render::Theme;

constexpr double phasePerSecond = 6;
constexpr double framesPerSecond = 30;
constexpr double panelInset = 4.5;
constexpr double halfLine = 1.1; // of the 2.2-point outline

// The cloth in four layers: the accent, the white panel, its shading and the ink outline.
class ClothView : public View {
public:
    ClothView(QColor accent, QColor ink) : accent_(accent), ink_(ink) {}
    QSizeF sizeThatFits(const Proposal& p) const override { return {p.width.value_or(0), p.height.value_or(0)}; }
    bool flexible(Axis) const override { return true; }
    void setPhase(double phase) {
        phase_ = phase;
        touch();
    }
    QRectF contentBounds() const override { return QRectF({0, 0}, size()).adjusted(-2, -7, 2, 7); }
    // Three fills rather than four layers and a stroke: the outline is the ink cloth widened by
    // half the line with the accent cloth narrowed by half the line over it, and the shading is
    // mixed into the white panel, so every pixel is painted as few times as it can be.
    void drawContent(QPainter& painter) const override {
        const QRectF frame({0, 0}, size());
        painter.fillPath(ClothBanner{phase_, BannerView::tail, -halfLine}.path(frame), ink_);
        painter.fillPath(ClothBanner{phase_, BannerView::tail, halfLine}.path(frame), accent_);
        QLinearGradient folds(frame.left(), 0, frame.right(), 0);
        for (const auto& [at, shade] : bannerFolds(phase_)) {
            const float white = 1.0f - shade.alphaF();
            folds.setColorAt(at, QColor::fromRgbF(white, white, white));
        }
        painter.fillPath(ClothBanner{phase_, BannerView::tail, panelInset}.path(frame), folds);
    }

private:
    QColor accent_;
    QColor ink_;
    double phase_ = 0;
};

ViewPtr grommet(QColor ink) {
    auto ring = Layered::make(ShapeView::make(shapes::circle(), {.fill = Qt::white}));
    ring->over(ShapeView::make(shapes::circle(), {.stroke = ink, .lineWidth = 2}));
    return Frame::make(ring, {.width = 9, .height = 9});
}

} // namespace

BannerView::BannerView(const ViewContext& context, std::string text, const std::optional<std::string>& accent, Rig rig)
    : text_(std::move(text)), rig_(rig) {
    const QColor ink = context.colour(Theme::bubbleInk);
    const QColor colour = accent ? modelColour(*accent) : context.colour(Theme::primary);

    auto style = context.text(16, FontWeight::bold, ink);
    style.letterSpacing = 0.8;
    style.maxLines = 1;
    // The wider side is always the tail's.
    const double tailSide = 46;
    const double headSide = 26;
    auto padded = Padding::make(TextView::make(QString::fromStdString(text_).toUpper(), style),
                                {.top = 11, .leading = rig.mirrored ? tailSide : headSide, .bottom = 11,
                                 .trailing = rig.mirrored ? headSide : tailSide});
    words_ = Transformed::make(padded);

    auto cloth = std::make_shared<ClothView>(colour, ink);
    cloth_ = cloth;
    ViewPtr rings;
    if (rig.hanging) {
        grommets_ = {grommet(ink), grommet(ink)};
        auto row = Padding::make(Stack::horizontal(8, Align::centre, {grommets_[0], Spacer::make(), grommets_[1]}),
                                 {.trailing = tail});
        rings = Padding::make(Frame::make(row, {.fillWidth = true, .fillHeight = true, .vertical = Align::start}),
                              {.top = 5, .leading = 6});
    } else {
        grommets_ = {grommet(ink)};
        rings = Padding::make(Frame::make(grommets_[0], {.fillWidth = true, .fillHeight = true, .horizontal = Align::start}),
                              {.leading = 6});
    }
    auto drawing = Layered::make(cloth);
    drawing->over(rings);
    auto flipped = Transformed::make(drawing);
    if (rig.mirrored) flipped->setXScale(-1);

    auto banner = Layered::make(words_);
    banner->behind(flipped);
    addSubview(banner);

    if (rig.waving)
        run(Action::custom(std::numeric_limits<double>::infinity(),
                           [this](Node&, double elapsed) { setTime(elapsed); }),
            "wave");
}

void BannerView::setTime(double seconds) {
    if (!rig_.waving) return;
    const long frame = std::lround(std::floor(seconds * framesPerSecond));
    if (frame == frame_) return;
    frame_ = frame;
    const double t = frame / framesPerSecond * phasePerSecond;
    phase_ = t;
    static_cast<ClothView&>(*cloth_).setPhase(t);
    words_->setOffset({0, 1.5 * std::sin(0.8 * t)});
}

std::vector<QRectF> BannerView::grommets() const {
    std::vector<QRectF> out;
    for (const auto& g : grommets_) {
        QRectF frame = frameIn(*g, this);
        if (rig_.mirrored) frame.moveLeft(size().width() - frame.right());
        out.push_back(frame);
    }
    return out;
}

} // namespace kobble::scene
