#include "scene/views/kit/TextView.hpp"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace kobble::scene {

namespace {

// Layout happens on a device of 72 dots per inch, where a point size is a size in points.
QPaintDevice& pointDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMetre = static_cast<int>(std::lround(72 / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

constexpr double unbounded = 1e6;
// Lines measured at their natural width must fit again when laid out at that width.
constexpr double slack = 0.01;

QFont sized(const TextView::Style& style, double scale) {
    QFont font = style.font;
    font.setPointSizeF(style.size * scale);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing * scale);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct Lines {
    std::unique_ptr<QTextLayout> layout;
    double naturalWidth = 0;
    double height = 0;
    int count = 0;
};

Lines wrap(const QString& text, const QFont& font, bool rightToLeft, std::optional<double> width, int maxLines) {
    Lines out;
    out.layout = std::make_unique<QTextLayout>(text, font, &pointDevice());
    QTextOption option;
    option.setWrapMode(width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The leading edge by hand: QTextLayout does not mirror a leading alignment itself.
    option.setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    out.layout->setTextOption(option);
    out.layout->setCacheEnabled(true);
    out.layout->beginLayout();
    for (QTextLine line = out.layout->createLine(); line.isValid(); line = out.layout->createLine()) {
        line.setLineWidth(width ? *width + slack : unbounded);
        line.setPosition({0, out.height});
        ++out.count;
        // Past the limit only the count matters: the caller cuts the text and lays it out again.
        if (maxLines > 0 && out.count > maxLines) continue;
        out.height += line.height();
        out.naturalWidth = std::max(out.naturalWidth, line.naturalTextWidth());
    }
    out.layout->endLayout();
    return out;
}

} // namespace

TextView::TextView(QString text, Style style)
    : text_(std::move(text).replace(QChar('\n'), QChar::LineSeparator)), style_(std::move(style)) {}

TextView::Laid TextView::layOut(std::optional<double> width) const {
    if (text_.isEmpty()) return {std::make_unique<QTextLayout>(), {0, 0}};
    double scale = 1;
    // Glyph widths do not scale exactly with the size: close in over a few rounds.
    for (int round = 0; width && style_.minimumScale < 1 && round < 4; ++round) {
        const double natural = wrap(text_, sized(style_, scale), style_.rightToLeft, std::nullopt, 0).naturalWidth;
        if (natural <= *width || scale <= style_.minimumScale) break;
        scale = std::max(style_.minimumScale, scale * *width / natural);
    }
    const QFont font = sized(style_, scale);
    Lines lines = wrap(text_, font, style_.rightToLeft, width, style_.maxLines);
    if (style_.maxLines > 0 && lines.count > style_.maxLines) {
        const QTextLine last = lines.layout->lineAt(style_.maxLines - 1);
        const QString kept = text_.left(last.textStart());
        const QString rest = text_.mid(last.textStart());
        const QFontMetricsF metrics(font, &pointDevice());
        // The metrics' eliding measures a little differently from the layout (letter spacing):
        // cut tighter until the last line fits.
        double target = width.value_or(unbounded);
        for (int round = 0; round < 4; ++round) {
            lines = wrap(kept + metrics.elidedText(rest, Qt::ElideRight, target), font, style_.rightToLeft, width,
                         style_.maxLines);
            if (lines.count <= style_.maxLines && lines.naturalWidth <= width.value_or(unbounded) + slack) break;
            target -= std::max(1.0, lines.naturalWidth - width.value_or(unbounded));
        }
    }
    // The layout is drawn at the width it takes, so leading alignment holds in either direction.
    const double taken = width ? std::min(*width, lines.naturalWidth) : lines.naturalWidth;
    return {std::move(lines.layout), {taken, lines.height}};
}

QSizeF TextView::sizeThatFits(const Proposal& proposal) const {
    const double key = proposal.width.value_or(-1);
    if (const auto it = measured_.find(key); it != measured_.end()) return it->second;
    if (measured_.size() > 16) measured_.clear();
    const QSizeF size = layOut(proposal.width).size;
    measured_[key] = size;
    return size;
}

const TextView::Laid& TextView::current() const {
    // Laid out over exactly the view's width, so right-to-left lines end at its trailing edge.
    if (!laid_) laid_ = std::make_unique<Laid>(layOut(size().width()));
    return *laid_;
}

QString TextView::shownText() const {
    const auto& layout = *current().layout;
    QString shown;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        shown += layout.text().mid(line.textStart(), line.textLength());
    }
    return shown;
}

std::vector<QRectF> TextView::lineRects() const {
    const auto& layout = *current().layout;
    std::vector<QRectF> rects;
    for (int i = 0; i < layout.lineCount(); ++i) rects.push_back(layout.lineAt(i).naturalTextRect());
    return rects;
}

QRectF TextView::contentBounds() const {
    if (text_.isEmpty()) return {};
    // Glyphs may reach a little past their advance (italics, accents above the line).
    const double pad = style_.size * 0.25;
    return QRectF({0, 0}, size()).adjusted(-pad, -pad, pad, pad);
}

void TextView::drawContent(QPainter& painter) const {
    if (text_.isEmpty() || style_.colour.alpha() == 0) return;
    painter.setPen(style_.colour);
    current().layout->draw(&painter, {0, 0});
}

} // namespace kobble::scene
