#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

#include <optional>
#include <vector>

namespace kobble::ui {

// Items set side by side from the leading edge at their own size, a new line whenever the next
// would cross the line's end, like words; `spacing` apart both ways. Lines are top-aligned and as
// tall as their tallest item; an item wider than the line stands alone on it and runs past.
struct FlowPlacement {
    std::vector<QPointF> origins; // each item's top-leading corner
    QSizeF size;                  // the whole line width, and the lines' height
};
// Without a width the lines are 400 long.
FlowPlacement placeFlow(const std::vector<QSizeF>& items, std::optional<double> width, double spacing);

// The flow as a QML item ("FlowLayout" of Kobble.Views): it places its visible children at their
// implicit sizes and takes the height they need.
class FlowLayout : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    // Lines start at the right (a right-to-left page).
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit FlowLayout(QQuickItem* parent = nullptr);

    qreal spacing() const { return spacing_; }
    void setSpacing(qreal spacing);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

Q_SIGNALS:
    void spacingChanged();
    void mirroredChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    qreal spacing_ = 8;
    bool mirrored_ = false;
};

} // namespace kobble::ui
