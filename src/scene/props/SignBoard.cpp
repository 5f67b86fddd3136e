/*
 * Assembles a sign from a stick, a board, a coloured band and a label under one root, stacked in
 * that order by z. Nearly all measures are fractions of the size; the label is made first because
 * its measured width decides the board's.
 */
#include "scene/props/SignBoard.hpp"

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QColor>
#include <algorithm>

namespace kobble::scene {

std::shared_ptr<Node> signBoard(const std::string& text, std::string_view accent, double s) {
    const QColor ink("#241F2B");
    const QColor trim(QString::fromUtf8(accent.data(), static_cast<int>(accent.size())));
    auto root = Node::make();
    root->setName("sign");
    auto label = LabelNode::make(text, {.size = 0.16 * s, .bold = true, .color = ink, .centredVertically = true});
    // At size 100, text 40 wide would need 60 and gets the minimum of 70; text 90 wide gets 110.
    const double width = std::max(0.7 * s, label->contentBounds().width() + 0.2 * s);
    const double height = 0.3 * s;
    const double stick = 0.45 * s;
    // The stick reaches 0.1 of the size up behind the board, leaving no gap at the joint.
    root->addChild(ShapeNode::rect(QRectF(-0.025 * s, 0, 0.05 * s, stick + 0.1 * s), 1,
                                   {.fill = QColor("#B07A4A"), .stroke = ink, .lineWidth = 1.2, .join = Qt::RoundJoin}));
    auto board = ShapeNode::rect(QRectF(-width / 2, stick, width, height), 3,
                                 {.fill = QColor(Qt::white), .stroke = ink, .lineWidth = 1.6, .join = Qt::RoundJoin});
    board->setZPosition(0.1);
    root->addChild(board);
    // Inset by 1.5 on both sides, along the board's lower edge.
    auto band = ShapeNode::rect(QRectF(-width / 2 + 1.5, stick + 1.5, width - 3, 0.05 * s), 1, {.fill = trim});
    band->setZPosition(0.2);
    root->addChild(band);
    label->setPosition({0, stick + height / 2 + 0.02 * s});
    label->setZPosition(0.3);
    root->addChild(label);
    return root;
}

} // namespace kobble::scene
