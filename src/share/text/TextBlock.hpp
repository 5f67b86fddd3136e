#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

class QPainter;

namespace kobble::share {

// A paragraph laid out within a width: wrapped at word boundaries, each line at the leading edge
// or centred. Text that needs more lines than it may have first shrinks (down to `minimumScale` of
// its size, a whole pixel at a time) and is then cut, its last line ending in an ellipsis, so a
// long text never takes more room than it was given.
class TextBlock {
public:
    struct Style {
        QFont font{};                      // sized in pixels (the painter's units)
        int maxLines = 0;                  // 0: as many as needed
        std::optional<double> maxHeight{}; // lines below it are cut like lines past maxLines
        double lineSpacing = 0;            // added between lines (may be negative)
        double tracking = 0;               // added between letters
        double minimumScale = 1;
        bool centred = false;
    };

    TextBlock(const QString& text, const Style& style, double width);

    // The widest line's width and the lines' height; empty for an empty text or no room.
    QSizeF size() const { return size_; }
    int lineCount() const { return lines_; }
    // The share of the style's size the text was laid out at.
    double scale() const { return scale_; }
    // What is drawn: the text itself when it fits, else its cut form.
    QString shownText() const;

    // Draws the lines with the block's top-left corner at `topLeft`; centred lines are centred in
    // the width the block was given.
    void draw(QPainter& painter, QPointF topLeft, const QColor& colour) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    int lines_ = 0;
    QSizeF size_;
    double scale_ = 1;
};

} // namespace kobble::share
