#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <string>

class QColor;
class QPainter;

namespace kobble::share {

// The few drawing steps both share cards repeat.
namespace cardPaint {

inline QString qText(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QPainterPath rounded(const QRectF& rect, double radius);

// An outline stroked inside `rect`, so that the border does not grow what it borders.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, double lineWidth,
                  const QColor& colour);

// `size` placed at `x`, centred on a row that starts at `top` and is `row` high.
inline QRectF onRow(double x, double top, double row, QSizeF size) {
    return {QPointF(x, top + (row - size.height()) / 2), size};
}

} // namespace cardPaint

} // namespace kobble::share
