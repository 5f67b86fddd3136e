#pragma once

#include "scene/views/kit/View.hpp"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <map>

namespace kobble::scene {

// Text laid out with QTextLayout: wrapped at word boundaries within the width it is offered, at
// most `maxLines` lines (the last one cut with an ellipsis), in either direction, lines aligned to
// the leading edge. Its ideal size is the unwrapped text.
class TextView : public View {
public:
    struct Style {
        QFont font{};                  // family and weight; the size is `size`
        double size = 13;              // points
        QColor colour = Qt::black;
        int maxLines = 0;              // 0: as many as needed
        bool rightToLeft = false;
        double letterSpacing = 0;      // points between letters
        double minimumScale = 1;       // a single line may shrink down to this share of its size to fit
    };

    TextView(QString text, Style style);
    static std::shared_ptr<TextView> make(QString text, Style style) {
        return std::make_shared<TextView>(std::move(text), std::move(style));
    }
    static std::shared_ptr<TextView> make(const std::string& text, Style style) {
        return make(QString::fromStdString(text), std::move(style));
    }

    const QString& text() const { return text_; }
    const Style& style() const { return style_; }
    // What is shown after cutting (the text itself when it fits).
    QString shownText() const;
    // The laid-out lines' ink boxes in the view's points, top to bottom.
    std::vector<QRectF> lineRects() const;

    QSizeF sizeThatFits(const Proposal& proposal) const override;
    bool flexible(Axis axis) const override { return axis == Axis::horizontal; }

    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;
    bool keepsDrawing() const override { return true; }

protected:
    void resized() override { laid_.reset(); }

private:
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        QSizeF size;
    };
    // The text laid out within `width` (none: unbounded).
    Laid layOut(std::optional<double> width) const;
    const Laid& current() const;

    QString text_;
    Style style_;
    mutable std::map<double, QSizeF> measured_; // by offered width; -1 for none
    mutable std::unique_ptr<Laid> laid_;
};

} // namespace kobble::scene
