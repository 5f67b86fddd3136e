/*
 * Wraps items into lines, first as plain arithmetic in `placeFlow`, then on real QML children in
 * `FlowLayout`. Changes to spacing, direction, width, children or their implicit sizes only call
 * `polish()`, so several in one frame lead to a single `updatePolish`, which places the children
 * and reports the height needed.
 */
#include "ui/profile/FlowLayout.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

constexpr double unproposedWidth = 400;

} // namespace

// With width 100 and spacing 8, items 40, 50 and 30 wide go like this: the second starts at 48 and
// ends at 98, so it stays; the third would start at 106, so it opens a new line at the first
// line's height plus 8.
FlowPlacement placeFlow(const std::vector<QSizeF>& items, std::optional<double> width, double spacing) {
    const double lineWidth = width.value_or(unproposedWidth);
    FlowPlacement placed;
    double x = 0, y = 0, lineHeight = 0;
    for (const QSizeF& item : items) {
        // Strictly past the end: an item ending on the edge stays; a line's first item never moves.
        if (x > 0 && x + item.width() > lineWidth) {
            y += lineHeight + spacing;
            x = 0;
            lineHeight = 0;
        }
        placed.origins.emplace_back(x, y);
        x += item.width() + spacing;
        lineHeight = std::max(lineHeight, item.height());
    }
    placed.size = QSizeF(lineWidth, y + lineHeight);
    return placed;
}

FlowLayout::FlowLayout(QQuickItem* parent) : QQuickItem(parent) {}

void FlowLayout::setSpacing(qreal spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    Q_EMIT spacingChanged();
    polish();
}

void FlowLayout::setMirrored(bool mirrored) {
    if (mirrored == mirrored_) return;
    mirrored_ = mirrored;
    Q_EMIT mirroredChanged();
    polish();
}

void FlowLayout::updatePolish() {
    std::vector<QQuickItem*> shown;
    std::vector<QSizeF> sizes;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible()) continue;
        shown.push_back(child);
        sizes.emplace_back(child->implicitWidth(), child->implicitHeight());
    }
    const FlowPlacement placed = placeFlow(sizes, width() > 0 ? std::optional<double>(width()) : std::nullopt, spacing_);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Mirroring flips each item within the width: an item 40 wide at 0 in a width of 100 lands
        // at 60.
        const double x = mirrored_ ? width() - placed.origins[i].x() - sizes[i].width() : placed.origins[i].x();
        shown[i]->setPosition(QPointF(x, placed.origins[i].y()));
        shown[i]->setSize(sizes[i]);
    }
    setImplicitHeight(placed.size.height());
}

void FlowLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        QQuickItem* child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Drops the three connections made on adding, so a child moved elsewhere no longer
        // triggers layouts here.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void FlowLayout::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // Height is ignored because `updatePolish` itself sets the implicit height, and the line
    // breaks depend on width alone.
    if (now.width() != before.width()) polish();
}

} // namespace kobble::ui

#include "moc_FlowLayout.cpp"
