/*
 * Draws the visor, clipboard and stamp as parentless node trees scaled by the pet size. Each
 * starts from `named`, which sets the name and the depth, and then adds its shapes from back to
 * front, so the order of the `addChild` calls decides what covers what.
 */
#include "stage/cases/phones/PhoneArt.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QFont>
#include <QPainterPath>

namespace kobble::stage {

namespace {

using scene::ShapeNode;
using Style = ShapeNode::Style;

Style inked(std::string_view fill, double width) {
    return {.fill = scene::hexColour(fill), .stroke = scene::hexColour(PhoneArt::ink), .lineWidth = width,
            .join = Qt::RoundJoin};
}

// The name is the one `PhoneArt::phone` gives its root, so a search by name cannot tell these
// props from a phone.
std::shared_ptr<scene::Node> named(double z) {
    auto root = scene::Node::make();
    root->setName(std::string(PhoneArt::phoneName));
    root->setZPosition(z);
    return root;
}

} // namespace

std::shared_ptr<scene::Node> PhoneArt::visor(double s) {
    auto root = named(6);
    QPainterPath path;
    path.moveTo(-0.25 * s, 0);
    // A quadratic curve rises only half way to its control point: the crown peaks at 0.07 s and
    // the brim's middle lies at -0.005 s, making the visor about 0.075 s deep there.
    path.quadTo(0, 0.14 * s, 0.25 * s, 0); // the crown
    path.lineTo(0.36 * s, -0.03 * s);
    path.quadTo(0, 0.02 * s, -0.36 * s, -0.03 * s); // the brim
    path.closeSubpath();
    root->addChild(ShapeNode::make(path, inked("#3F9E6B", 1.8)));
    return root;
}

std::shared_ptr<scene::Node> PhoneArt::clipboard(double s) {
    const double a = 0.26 * s;
    const double b = 0.34 * s;
    auto root = named(6);
    root->addChild(ShapeNode::rect(QRectF(-a / 2, -b / 2, a, b), 2, inked("#B9824F", 1.6)));
    // Ends at 0.32 b, below the clip that starts at 0.38 b and closes flush with the board's top
    // edge.
    root->addChild(ShapeNode::rect(QRectF(-0.38 * a, -0.4 * b, 0.76 * a, 0.72 * b), 1,
                                   {.fill = scene::hexColour("#FAF8F2")}));
    for (int k = 0; k < 3; ++k)
        root->addChild(ShapeNode::rect(QRectF(-0.28 * a, 0.18 * b - 0.17 * b * k, 0.56 * a, 1.4), 0,
                                       {.fill = scene::hexColour("#8E8A96")}));
    root->addChild(ShapeNode::rect(QRectF(-0.2 * a, 0.38 * b, 0.4 * a, 0.12 * b), 1.5, inked("#C9CED8", 1.2)));
    return root;
}

std::shared_ptr<scene::Node> PhoneArt::stamp(const std::string& word, double s, std::string_view colour) {
    auto root = named(9);
    root->setRotation(0.12);
    QFont heavy;
    heavy.setWeight(QFont::Black);
    auto label = scene::LabelNode::make(
        word, {.size = 0.2 * s, .bold = true, .color = scene::hexColour(colour), .centredVertically = true, .face = heavy});
    // The plate is measured from the finished label, so the label is made first but added last, to
    // lie on top. The padding follows the pet size, not the length of the word.
    const QRectF plate = label->contentBounds().adjusted(-0.06 * s, -0.03 * s, 0.06 * s, 0.03 * s);
    QColor white(Qt::white);
    white.setAlphaF(0.85);
    root->addChild(ShapeNode::rect(plate, 3, {.fill = white, .stroke = scene::hexColour(colour), .lineWidth = 2.4}));
    root->addChild(label);
    return root;
}

} // namespace kobble::stage
