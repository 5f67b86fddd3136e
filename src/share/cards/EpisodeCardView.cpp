#include "share/cards/EpisodeCardView.hpp"

#include "content/text/Localization.hpp"
#include "render/theme/Theme.hpp"
#include "share/cards/CardPaint.hpp"
#include "share/cards/Lightning.hpp"
#include "share/cards/Portrait.hpp"
#include "share/cards/ShareColors.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kobble::share {

namespace {

using render::FontWeight;
using namespace cardPaint;

constexpr double top = 26;
constexpr double side = 24;
constexpr double bottom = 22;
constexpr double spacing = 18;
constexpr double width = EpisodeCardView::size.width() - 2 * side;

constexpr double stageHeight = 250;
constexpr double stageRadius = 22;
constexpr double starSize = 120;
constexpr double starGap = 6;
constexpr QSizeF boltSize{24, 54};
constexpr double boltLift = 56;
constexpr double starsLift = 8;
constexpr double bubbleInset = 14;
constexpr QSizeF bubblePadding{12, 8};
// A quote longer than this many lines would cover the stars.
constexpr int quoteLines = 3;

constexpr double meterGap = 10;
constexpr double segmentGap = 4;
constexpr double segmentHeight = 10;

} // namespace

EpisodeCardView::EpisodeCardView(EpisodeCardData data, const render::Theme& theme)
    : data_(std::move(data)),
      theme_(theme), footer_{.domain = data_.domain, .showLink = data_.showLink, .dark = true},
      texts_(layOut()) {}

EpisodeCardView::Texts EpisodeCardView::layOut() {
    Layout& at = layout_;
    TextBlock day(qText(content::L("DAY {day} IN THE HOUSEHOLD", {{"day", std::to_string(data_.day)}})),
                  {.font = theme_.font(13, FontWeight::semibold), .maxLines = 1, .tracking = 1}, width);
    at.dayLine = {QPointF(side, top), day.size()};

    TextBlock headline(qText(data_.headline),
                       {.font = theme_.font(38, FontWeight::semibold),
                        .maxLines = 3,
                        .lineSpacing = -2,
                        .minimumScale = 0.6},
                       width);
    at.headline = {QPointF(side, at.dayLine.bottom() + spacing), headline.size()};

    at.stage = {side, at.headline.bottom() + spacing, width, stageHeight};
    const double starsWidth = data_.right ? 2 * starSize + 2 * starGap + boltSize.width() : starSize;
    const double starsLeft = at.stage.center().x() - starsWidth / 2;
    const double starsBottom = at.stage.bottom() - starsLift;
    at.leftStar = {starsLeft, starsBottom - starSize, starSize, starSize};
    if (data_.right) {
        at.bolt = {QPointF(at.leftStar.right() + starGap, starsBottom - boltLift - boltSize.height()),
                   boltSize};
        at.rightStar = {at.bolt.right() + starGap, starsBottom - starSize, starSize, starSize};
    }
    TextBlock quote(qText(data_.quote), {.font = theme_.font(15, FontWeight::medium), .maxLines = quoteLines},
                    width - 2 * bubbleInset - 2 * bubblePadding.width());
    if (quote.lineCount() > 0)
        at.bubble = {at.stage.topLeft() + QPointF(bubbleInset, bubbleInset),
                     quote.size() + 2 * bubblePadding};

    TextBlock meterLabel(qText(content::L("BEEF LEVEL")),
                         {.font = theme_.font(13, FontWeight::semibold), .maxLines = 1, .tracking = 1},
                         width / 2);
    TextBlock meterNumber(qText(std::to_string(data_.beefLevel) + "/5"),
                          {.font = theme_.font(14, FontWeight::semibold), .maxLines = 1}, width / 4);
    const double meterTop = at.stage.bottom() + spacing;
    const double row = std::max({meterLabel.size().height(), meterNumber.size().height(), segmentHeight});
    at.meterLabel = onRow(side, meterTop, row, meterLabel.size());
    at.meterNumber = onRow(side + width - meterNumber.size().width(), meterTop, row, meterNumber.size());
    const double segmentsLeft = at.meterLabel.right() + meterGap;
    const double segmentsRoom = at.meterNumber.left() - meterGap - segmentsLeft;
    const double segmentWidth = (segmentsRoom - segmentGap * (meterSegments - 1)) / meterSegments;
    for (int i = 0; i < meterSegments; ++i)
        at.segments[i] = onRow(segmentsLeft + i * (segmentWidth + segmentGap), meterTop, row,
                               {segmentWidth, segmentHeight});
    at.filledSegments = std::clamp(data_.beefLevel, 0, meterSegments);

    const double footerHeight = footer_.layout(theme_, width).height;
    at.footer = {side, size.height() - bottom - footerHeight, width, footerHeight};
    const double storyTop = meterTop + row + spacing;
    TextBlock story(qText(data_.story),
                    {.font = theme_.font(16, FontWeight::regular),
                     .maxLines = 5,
                     .maxHeight = std::max(0.0, at.footer.top() - spacing - storyTop),
                     .lineSpacing = 3},
                    width);
    at.story = {QPointF(side, storyTop), story.size()};
    return {std::move(day),        std::move(headline),    std::move(quote),
            std::move(meterLabel), std::move(meterNumber), std::move(story)};
}

void EpisodeCardView::draw(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShareColors::night.qColor());
    painter.drawPath(rounded({QPointF(0, 0), size}, 28));
    texts_.day.draw(painter, layout_.dayLine.topLeft(), ShareColors::peach.qColor());
    texts_.headline.draw(painter, layout_.headline.topLeft(), Qt::white);
    drawStage(painter);
    drawMeter(painter);
    texts_.story.draw(painter, layout_.story.topLeft(), ShareColors::lilac.qColor());
    footer_.draw(painter, theme_, layout_.footer.topLeft(), layout_.footer.width());
    painter.restore();
}

void EpisodeCardView::drawStage(QPainter& painter) const {
    const QRectF stage = layout_.stage;
    const QPainterPath outline = rounded(stage, stageRadius);
    painter.save();
    painter.setClipPath(outline);
    painter.setBrush(ShareColors::stage.qColor());
    painter.drawPath(outline);
    // The hill's top stands 100 points above the stage's floor; the rest is cut away.
    painter.setBrush(ShareColors::hill.qColor());
    painter.drawEllipse(QRectF(stage.center().x() - 160, stage.bottom() - 100, 320, 220));

    drawPortrait(painter, data_.left.look, data_.left.mood, layout_.leftStar);
    if (data_.right) {
        const QPainterPath bolt = Lightning::path(layout_.bolt);
        painter.setBrush(render::RGB::opaque(0xFFD23F).qColor());
        painter.drawPath(bolt);
        painter.strokePath(bolt, QPen(ShareColors::ink.qColor(), 2));
        drawPortrait(painter, data_.right->look, data_.right->mood, layout_.rightStar, true);
    }
    if (!layout_.bubble.isEmpty()) {
        painter.setBrush(Qt::white);
        painter.drawPath(rounded(layout_.bubble, 12));
        texts_.quote.draw(painter,
                          layout_.bubble.topLeft() + QPointF(bubblePadding.width(), bubblePadding.height()),
                          ShareColors::ink.qColor());
    }
    painter.restore();
}

void EpisodeCardView::drawMeter(QPainter& painter) const {
    texts_.meterLabel.draw(painter, layout_.meterLabel.topLeft(), ShareColors::peach.qColor());
    for (int i = 0; i < meterSegments; ++i) {
        painter.setBrush((i < layout_.filledSegments ? ShareColors::beef : ShareColors::hill).qColor());
        painter.drawPath(rounded(layout_.segments[i], 5));
    }
    texts_.meterNumber.draw(painter, layout_.meterNumber.topLeft(), Qt::white);
}

} // namespace kobble::share
