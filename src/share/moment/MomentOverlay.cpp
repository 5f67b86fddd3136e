/*
 * Paints the caption bubbles, the title tag and the name with its link over a frame of a moment
 * video. Caption and mark positions come from the layout as heights above the bottom edge and are
 * turned into the painter's downward y here, while the tag's is already measured from the top.
 * Each function restores the painter's state after drawing, and the fades depend only on the time
 * passed in, so frames can be painted in any order.
 */
#include "share/moment/MomentOverlay.hpp"

#include "render/paint/HexColour.hpp"
#include "render/theme/Theme.hpp"
#include "share/moment/MomentPaint.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace kobble::share::MomentOverlay {

namespace {

// Half of the 1080 pixels that both formats are wide.
constexpr double frameMiddle = 540;
constexpr double textWidth = 880;
constexpr double textHeight = 400;

using MomentPaint::rounded;
using MomentPaint::withAlpha;

// The speaker's name in bold, then the line, wrapped at 880 pixels; only the lines that fit in
// 400 pixels are kept.
struct CaptionText {
    QTextLayout layout;
    int lines = 0;
    QSizeF size;

    CaptionText(const Caption& caption, const render::Theme& theme, int fontSize)
        : layout(caption.name + "  " + caption.text) {
        layout.setFont(theme.font(fontSize, render::FontWeight::regular));
        QTextCharFormat name;
        name.setFont(theme.font(fontSize, render::FontWeight::bold));
        name.setForeground(render::hexColour("#7A2E0C"));
        QTextCharFormat text;
        text.setForeground(render::hexColour("#241F2B"));
        // The two spaces belong to the name's run: "Mo" covers 0 to 3 and the text starts at 4.
        // Both lengths are in QString units, as the format ranges expect.
        const int nameLength = static_cast<int>(caption.name.size()) + 2;
        layout.setFormats({{0, nameLength, name}, {nameLength, static_cast<int>(caption.text.size()), text}});
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        double height = 0;
        double width = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line's height and natural width mean anything.
            line.setLineWidth(textWidth);
            line.setPosition({0, height});
            if (height + line.height() > textHeight) break;
            height += line.height();
            width = std::max(width, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        size = {std::ceil(width), std::ceil(height)};
    }

    void draw(QPainter& painter, QPointF topLeft) const {
        for (int i = 0; i < lines; ++i)
            layout.lineAt(i).draw(&painter, topLeft);
    }
};

} // namespace

void drawCaptions(QPainter& painter, const render::Theme& theme, const MomentLayout& layout,
                  const std::vector<const Caption*>& up, double time) {
    const double height = layout.size.height();
    double bottom = layout.captionBottom; // from the frame's bottom edge
    // `up` is oldest first, so walking it backwards puts the newest bubble lowest and stacks older
    // ones above it.
    for (auto newest = up.rbegin(); newest != up.rend(); ++newest) {
        const Caption& caption = **newest;
        const double age = time - caption.time;
        // Fades in over 0.2 s and out over the last 0.25 s: a caption shown for 2.4 s has alpha
        // 0.5 at 0.1 s and 0.4 at 2.3 s.
        const double alpha = std::max(0.0, std::min({(caption.shown - age) * 4, age * 5, 1.0}));
        const CaptionText text(caption, theme, layout.captionFontSize);
        // The 60 and 36 added here are twice the insets of 30 and 18 at which the text is drawn
        // below.
        const QRectF bubble((layout.size.width() - text.size.width()) / 2 - 30,
                            height - bottom - text.size.height() - 36, text.size.width() + 60,
                            text.size.height() + 36);
        painter.save();
        painter.setOpacity(alpha);
        painter.fillPath(rounded(bubble, 28), withAlpha("#FFFFFF", 0.92));
        text.draw(painter, {bubble.left() + 30, bubble.top() + 18});
        painter.restore();
        // In the story format, text 60 high makes a bubble of 96, so the next one's bottom sits at
        // 170 + 96 + 18 = 284.
        bottom += bubble.height() + 18;
    }
}

void drawTag(QPainter& painter, const render::Theme& theme, const MomentLayout& layout, const QString& tag,
             double time) {
    if (!(time < 2.4)) return;
    // Full strength is reached at 0.25 s and the last third of a second fades out. At time 0 alpha
    // is 0 and nothing is drawn.
    const double alpha = std::min({(2.4 - time) * 3, time * 4, 1.0});
    if (!(alpha > 0)) return;
    const QFont font = theme.font(44, render::FontWeight::bold);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(tag);
    const double centre = layout.tagBelowTop;
    painter.save();
    painter.fillPath(
        rounded(QRectF(frameMiddle - ink.width() / 2 - 34, centre - 40, ink.width() + 68, 80), 40),
        withAlpha("#FFD9C2", alpha));
    painter.setFont(font);
    painter.setPen(withAlpha("#7A2E0C", alpha));
    // Taking off ink.left() centres the visible letters and not their advance. Ink 200 wide with a
    // left of 3 starts the pen at 437, so the letters span 440 to 640 inside a pill from 406 to
    // 674.
    painter.drawText(QPointF(frameMiddle - ink.width() / 2 - ink.left(), centre + 15), tag);
    painter.restore();
}

void drawMark(QPainter& painter, const render::Theme& theme, const MomentLayout& layout, const Mark& mark) {
    const double height = layout.size.height();
    painter.save();
    QColor ink = mark.ink;
    ink.setAlphaF(0.9f);
    painter.setPen(ink);
    painter.setFont(theme.font(40, render::FontWeight::bold));
    // Both formats give y = 98 here and 138 for the link, so the mark stands at the top left with
    // the link 40 below.
    painter.drawText(QPointF(64, height - layout.markBaseline), QStringLiteral("Kobble"));
    if (!mark.link.isEmpty()) {
        ink.setAlphaF(0.75f);
        // The painter keeps its own copy of the colour, so the fainter ink needs a new setPen.
        painter.setPen(ink);
        painter.setFont(theme.font(26, render::FontWeight::regular));
        painter.drawText(QPointF(64, height - layout.linkBaseline), mark.link);
    }
    painter.restore();
}

} // namespace kobble::share::MomentOverlay
