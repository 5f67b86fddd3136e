#include "share/text/TextBlock.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kobble::share {

namespace {

// Lines measured at their natural width must fit again when laid out at that width.
constexpr double slack = 0.01;

int pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF()));
}

// The style's font at `pixels`, its letter spacing scaled from the `full` size with it.
QFont sized(const TextBlock::Style& style, int full, int pixels) {
    QFont font = style.font;
    font.setPixelSize(pixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.tracking * pixels / full);
    // Unhinted, so that the metrics scale with the painter that draws them.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct Wrapped {
    std::unique_ptr<QTextLayout> layout;
    int lines = 0;   // all lines the text needs
    int fitting = 0; // of them, those within the style's limits
    double widest = 0;
    double height = 0;
};

Wrapped wrap(const QString& text, const QFont& font, const TextBlock::Style& style, double width) {
    Wrapped out;
    out.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    out.layout->setTextOption(option);
    out.layout->setCacheEnabled(true);
    out.layout->beginLayout();
    double y = 0;
    for (QTextLine line = out.layout->createLine(); line.isValid(); line = out.layout->createLine()) {
        line.setLineWidth(width + slack);
        const double natural = line.naturalTextWidth();
        line.setPosition({style.centred ? std::max(0.0, (width - natural) / 2) : 0, y});
        ++out.lines;
        const bool withinCount = style.maxLines == 0 || out.lines <= style.maxLines;
        const bool withinHeight = !style.maxHeight || y + line.height() <= *style.maxHeight + slack;
        if (withinCount && withinHeight && out.fitting == out.lines - 1) {
            ++out.fitting;
            out.widest = std::max(out.widest, natural);
            out.height = y + line.height();
        }
        y += line.height() + style.lineSpacing;
    }
    out.layout->endLayout();
    return out;
}

} // namespace

TextBlock::TextBlock(const QString& text, const Style& style, double width) {
    if (text.isEmpty() || !(width > 0)) {
        layout_ = std::make_unique<QTextLayout>();
        return;
    }
    const QString flat = QString(text).replace(QChar('\n'), QChar::LineSeparator);
    const int full = std::max(1, pixelsOf(style.font));
    const int smallest = std::max(1, static_cast<int>(std::ceil(full * std::min(style.minimumScale, 1.0))));
    int pixels = full;
    Wrapped wrapped = wrap(flat, sized(style, full, pixels), style, width);
    while (wrapped.fitting < wrapped.lines && pixels > smallest) {
        --pixels;
        wrapped = wrap(flat, sized(style, full, pixels), style, width);
    }
    if (wrapped.fitting > 0 && wrapped.fitting < wrapped.lines) {
        // Keep the lines that fit whole and end the last one with an ellipsis. The metrics cut a
        // little differently from the layout (letter spacing): cut tighter until the text fits.
        const QFont font = sized(style, full, pixels);
        const QTextLine last = wrapped.layout->lineAt(wrapped.fitting - 1);
        const QString kept = flat.left(last.textStart());
        const QString rest = flat.mid(last.textStart());
        const QFontMetricsF metrics(font);
        double target = width;
        for (int round = 0; round < 6 && wrapped.fitting < wrapped.lines; ++round) {
            QString cut = metrics.elidedText(rest, Qt::ElideRight, target);
            // "first…", not "first …".
            if (cut.size() >= 2 && cut.back() == QChar(0x2026) && cut[cut.size() - 2].isSpace())
                cut.remove(cut.size() - 2, 1);
            wrapped = wrap(kept + cut, font, style, width);
            target -= std::max(1.0, target / 20);
        }
    }
    scale_ = static_cast<double>(pixels) / full;
    lines_ = wrapped.fitting;
    size_ = lines_ > 0 ? QSizeF(wrapped.widest, wrapped.height) : QSizeF();
    layout_ = std::move(wrapped.layout);
}

QString TextBlock::shownText() const {
    QString shown;
    for (int i = 0; i < lines_; ++i) {
        const QTextLine line = layout_->lineAt(i);
        shown += layout_->text().mid(line.textStart(), line.textLength());
    }
    return shown;
}

void TextBlock::draw(QPainter& painter, QPointF topLeft, const QColor& colour) const {
    if (lines_ == 0 || colour.alpha() == 0) return;
    painter.save();
    painter.setPen(colour);
    for (int i = 0; i < lines_; ++i)
        layout_->lineAt(i).draw(&painter, topLeft);
    painter.restore();
}

} // namespace kobble::share
