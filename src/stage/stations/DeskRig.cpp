#include "stage/stations/DeskRig.hpp"

#include "render/paint/RGB.hpp"
#include "stage/held/carry/HeldArt.hpp"
#include "stage/stations/StationArt.hpp"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kobble::stage::stations {

namespace {

using scene::Action;
using scene::ShapeNode;

const QColor deskPaper("#FAF8F2");
const QColor deskWood("#B9824F");

std::shared_ptr<ShapeNode> deskSheet(QRectF box) {
    return ShapeNode::rect(box, 1, {.fill = deskPaper, .stroke = HeldArt::ink(), .lineWidth = 1});
}

// Loose sheets lie along the desk, each turned a little its own way.
constexpr std::array<double, 6> looseX{-0.42, -0.26, -0.1, 0.07, 0.22, 0.38};
constexpr std::array<double, 6> looseTurn{0.18, -0.12, 0.3, -0.24, 0.1, -0.3};

Action forever(std::vector<Action> steps) { return Action::repeatForever(Action::sequence(std::move(steps))); }

} // namespace

DeskRig::DeskRig(double size, QColor fur, bool reduceMotion) : size_(size), reduceMotion_(reduceMotion) {
    root_->setName(std::string(deskNode));
    root_->setZPosition(6);
    build(fur);
    setProgress(0);
    apply(Mode::working);
}

void DeskRig::build(QColor fur) {
    const double s = size_;
    const double top = 0.26 * s; // the desk's top surface
    const QColor ink = HeldArt::ink();
    const auto add = [this](std::shared_ptr<scene::Node> node, QPointF at = {}, double z = 0) {
        node->setPosition(at);
        node->setZPosition(z);
        root_->addChild(node);
        return node;
    };
    add(ShapeNode::rect({-0.72 * s, -0.06 * s, 1.44 * s, 0.26 * s}, 2, {.fill = deskWood, .stroke = ink, .lineWidth = 1.8}));
    add(ShapeNode::rect({-0.3 * s, -0.008 * s, 0.6 * s, 0.13 * s}, 2,
                        {.fill = QColor("#8C5E36"), .stroke = ink, .lineWidth = 1.4}));
    add(ShapeNode::circle(0.02 * s, {.fill = QColor("#F2C12E"), .stroke = ink, .lineWidth = 1}), {0, 0.057 * s});
    const QColor lighter = render::RGB::fromHex("#B9824F").mixed(255, 0.18).qColor();
    add(ShapeNode::rect({-0.78 * s, 0.2 * s, 1.56 * s, 0.06 * s}, 2,
                        {.fill = lighter.isValid() ? lighter : deskWood, .stroke = ink, .lineWidth = 1.8}));

    book_->addChild(ShapeNode::rect({-0.34 * s, 0, 0.68 * s, 0.11 * s}, 1.5, {.fill = deskPaper, .stroke = ink, .lineWidth = 1.6}));
    // The fold keeps its 1.2 points at any size.
    book_->addChild(ShapeNode::rect({-0.6, 0, 1.2, 0.11 * s}, 0, {.fill = ink}));
    lines_->setZPosition(0.1);
    book_->addChild(lines_);
    add(book_, {0, top});

    closedBook_ = ShapeNode::rect({-0.18 * s, 0, 0.36 * s, 0.08 * s}, 2,
                                  {.fill = QColor("#4F7CAC"), .stroke = ink, .lineWidth = 1.6});
    closedBook_->setHidden(true);
    add(closedBook_, {0, top});

    const auto paw = [&](double x) {
        auto node = ShapeNode::ellipse({-0.085 * s, -0.055 * s, 0.17 * s, 0.11 * s}, {.fill = fur, .stroke = ink, .lineWidth = 1.6});
        add(node, {x, top + 0.03 * s}, 0.3);
        return node;
    };
    pawLeft_ = paw(-0.28 * s);
    pawRight_ = paw(0.26 * s);

    QPainterPath stroke({0, 0});
    stroke.lineTo(0.1 * s, 0.13 * s);
    pencil_->addChild(ShapeNode::make(stroke, {.stroke = ink, .lineWidth = 4, .cap = Qt::RoundCap}));
    pencil_->addChild(ShapeNode::make(stroke, {.stroke = QColor("#F2C12E"), .lineWidth = 2, .cap = Qt::RoundCap}));
    add(pencil_, {0.24 * s, top + 0.02 * s}, 0.4);

    add(ShapeNode::rect({-0.05 * s, 0, 0.1 * s, 0.12 * s}, 2, {.fill = QColor("#F4EFE6"), .stroke = ink, .lineWidth = 1.5}),
        {0.58 * s, top});
    if (!reduceMotion_) {
        QPainterPath curl({0, 0});
        curl.cubicTo({0.04 * s, 0.05 * s}, {-0.04 * s, 0.1 * s}, {0, 0.16 * s});
        const QPointF from(0.58 * s, top + 0.12 * s);
        steam_ = add(ShapeNode::make(curl, {.stroke = QColor("#C9CED8"), .lineWidth = 1.4, .cap = Qt::RoundCap}), from);
        steam_->setAlpha(0);
        steam_->run(Action::repeatForever(Action::group(
            {Action::sequence({Action::fadeAlphaTo(0.8, 0.6), Action::fadeOut(1.4)}),
             Action::sequence({Action::moveBy(0, 0.1 * s, 2), Action::moveTo(from.x(), from.y(), 0)})})));
    }

    add(stack_, {-0.58 * s, top});
    for (std::size_t i = 0; i < looseSheets_.size(); ++i) {
        auto node = deskSheet({-0.1 * s, 0, 0.2 * s, 0.026 * s});
        node->setPosition({looseX[i] * s, top + (i % 2 ? 0.012 * s : 0)});
        node->setRotation(looseTurn[i]);
        loose_->addChild(node);
        looseSheets_[i] = node;
    }
    loose_->setHidden(true);
    add(loose_, {}, 0.2);
}

void DeskRig::setProgress(double progress) {
    const double s = size_;
    progress_ = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    const int count = static_cast<int>(progress_ * 4.99) + 1;
    if (count != written_) {
        written_ = count;
        lines_->removeAllChildren();
        for (int i = 0; i < count; ++i) {
            const double width = s * (0.22 + ((7 * i) % 3) * 0.05);
            const double x = i < 4 ? -0.04 * s - width : 0.04 * s; // the fifth starts the right page
            auto line = ShapeNode::rect({x, s * (0.085 - (i % 4) * 0.018), width, 1.8}, 0, {.fill = QColor("#3F4757")});
            lines_->addChild(line);
        }
    }
    const int n = std::min(static_cast<int>(progress_ * 6.99), 6);
    if (n == sheets_) return;
    sheets_ = n;
    stack_->removeAllChildren();
    for (int i = 0; i < n; ++i) stack_->addChild(deskSheet({-0.11 * s, i * 0.022 * s, 0.22 * s, 0.02 * s}));
    // Sheets move from the desk to the stack as the work grows.
    for (std::size_t k = 0; k < looseSheets_.size(); ++k) looseSheets_[k]->setHidden(static_cast<int>(k) < n);
}

void DeskRig::apply(Mode mode) {
    mode_ = mode;
    for (const auto& node : {std::static_pointer_cast<scene::Node>(pencil_), std::static_pointer_cast<scene::Node>(pawLeft_),
                             std::static_pointer_cast<scene::Node>(pawRight_)})
        node->removeAllActions();
    book_->setHidden(mode == Mode::done || mode == Mode::tidying);
    closedBook_->setHidden(mode != Mode::done);
    pencil_->setHidden(mode != Mode::working && mode != Mode::waiting);
    loose_->setHidden(mode != Mode::tidying);
    if (!reduceMotion_) move();
}

void DeskRig::move() {
    const double s = size_;
    if (mode_ == Mode::working) {
        const auto writing = [s] {
            return forever({Action::moveBy(-0.1 * s, 0.005 * s, 0.22), Action::moveBy(0.1 * s, -0.005 * s, 0.2),
                         Action::moveBy(-0.06 * s, 0, 0.14), Action::moveBy(0.06 * s, 0, 0.16)});
        };
        pencil_->run(writing());
        pawRight_->run(writing());
        pawLeft_->run(forever({Action::moveBy(0, 0.012 * s, 0.9), Action::moveBy(0, -0.012 * s, 0.9)}));
    } else if (mode_ == Mode::tidying) {
        pawRight_->run(forever({Action::moveBy(-0.3 * s, 0.008 * s, 0.7), Action::wait(0.25),
                             Action::moveBy(0.3 * s, -0.008 * s, 0.6), Action::wait(0.5)}));
        pawLeft_->run(forever({Action::moveBy(0, 0.02 * s, 0.5), Action::moveBy(0, -0.02 * s, 0.5), Action::wait(1.1)}));
    }
}

} // namespace kobble::stage::stations
