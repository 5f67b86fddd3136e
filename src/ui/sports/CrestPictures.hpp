#pragma once

#include <QPainterPath>
#include <QQuickImageProvider>
#include <QRectF>

namespace kobble::ui {

// The outline of a team's crest in a rectangle shrunk by `inset` on every side: the top dips from
// each corner to a point at its middle, the sides run straight to 55 % of the height, and the
// base curves to a point at the middle of the bottom.
struct CrestShape {
    double inset = 0;

    QPainterPath path(const QRectF& rect) const;
    CrestShape insetBy(double amount) const { return {inset + amount}; }
};

// Serves "image://crests/<RRGGBB>" to the sports app: a crest in that kit colour with its sheen and
// white outline, at the size asked for (1.1 times as high as wide). The letters are the view's.
class CrestPictures final : public QQuickImageProvider {
public:
    static constexpr const char* id = "crests";

    CrestPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
    // A crest in grey for a colour that cannot be read.
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;
    static QImage picture(const QColor& kit, QSize pixels);
};

} // namespace kobble::ui
