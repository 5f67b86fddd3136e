#include "share/cards/ShareFooter.hpp"

#include "content/text/Localization.hpp"
#include "render/theme/Theme.hpp"
#include "share/cards/CatHead.hpp"
#include "share/cards/ShareColors.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::share {

namespace {

constexpr QSizeF markSize{18, 16};
constexpr double ruleGap = 14;
constexpr double gap = 8;

} // namespace

ShareFooter::Texts ShareFooter::texts(const render::Theme& theme, double width) const {
    TextBlock name(QStringLiteral("Kobble"),
                   {.font = theme.font(18, render::FontWeight::semibold), .maxLines = 1}, width);
    const double linkRoom = width - markSize.width() - gap - name.size().width() - gap;
    const QString link =
        showsLink() ? QString::fromStdString(content::L("adopt yours · {domain}", {{"domain", domain}}))
                    : QString();
    return {std::move(name),
            TextBlock(link, {.font = theme.font(12, render::FontWeight::regular), .maxLines = 1}, linkRoom)};
}

ShareFooter::Layout ShareFooter::place(const Texts& texts, double width) const {
    Layout out;
    double top = 0;
    if (dark) {
        out.rule = {0, 0, width, 1};
        top = out.rule.height() + ruleGap;
    }
    const double row = std::max({markSize.height(), texts.name.size().height(), texts.link.size().height()});
    const auto centred = [&](double x, QSizeF size) {
        return QRectF(QPointF(x, top + (row - size.height()) / 2), size);
    };
    out.mark = centred(0, markSize);
    out.name = centred(out.mark.right() + gap, texts.name.size());
    if (texts.link.lineCount() > 0) out.link = centred(width - texts.link.size().width(), texts.link.size());
    out.height = top + row;
    return out;
}

ShareFooter::Layout ShareFooter::layout(const render::Theme& theme, double width) const {
    return place(texts(theme, width), width);
}

void ShareFooter::draw(QPainter& painter, const render::Theme& theme, QPointF topLeft, double width) const {
    const Texts parts = texts(theme, width);
    const Layout where = place(parts, width);
    painter.save();
    painter.translate(topLeft);
    painter.setPen(Qt::NoPen);
    if (!where.rule.isEmpty()) painter.fillRect(where.rule, ShareColors::hill.qColor());
    painter.setBrush(render::RGB::opaque(0xFF9A62).qColor());
    painter.drawPath(CatHead::path(where.mark));
    parts.name.draw(painter, where.name.topLeft(), dark ? QColor(Qt::white) : ShareColors::ink.qColor());
    parts.link.draw(painter, where.link.topLeft(),
                    (dark ? ShareColors::lilacDim : ShareColors::ink2).qColor());
    painter.restore();
}

} // namespace kobble::share
