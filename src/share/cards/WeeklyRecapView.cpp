/*
 * Lays out a card of 400 by 500 points once, in the constructor, and paints it from the stored
 * frames whenever draw is called. Layout runs from the top down: the heading row sets where the
 * tiles start, the tiles where the awards start, and each award where the next one goes. The
 * footer is placed from the bottom edge instead. Text is measured before its frame is set, so a
 * change of font or wording moves whatever lies below it, while painting measures nothing new and
 * leaves the view unchanged.
 */
#include "share/cards/WeeklyRecapView.hpp"

#include "content/text/Localization.hpp"
#include "render/theme/Theme.hpp"
#include "share/cards/CardPaint.hpp"
#include "share/cards/Portrait.hpp"
#include "share/cards/ShareColors.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kobble::share {

namespace {

using render::FontWeight;
using namespace cardPaint;

constexpr double recapPadding = 22;
constexpr double recapSpacing = 14;
// 400 - 2 * 22 = 356 points between the side margins.
constexpr double recapWidth = WeeklyRecapView::size.width() - 2 * recapPadding;
constexpr double headingGap = 8;

constexpr double tileGap = 10;
// Two tiles and the gap fill the width exactly: (356 - 10) / 2 = 173 each.
constexpr double tileWidth = (recapWidth - tileGap) / 2;
constexpr QSizeF tilePadding{14, 8};

constexpr double awardsLift = 4;
constexpr double awardGap = 10;
constexpr double circle = 46;
constexpr double portraitSize = 30;
constexpr QSizeF badgePadding{8, 3};

} // namespace

// Members are initialised in the order the class declares them, and several read earlier ones. The
// footer reads data_ because the parameter has been moved from by then, the heading gets the width
// the dates leave (dates 100 wide leave 356 - 100 - 8 = 248), and makeTiles needs both texts
// through headingRow. Reordering those fields in the header would read members not yet built.
WeeklyRecapView::WeeklyRecapView(WeeklyRecapData data, const render::Theme& theme)
    : data_(std::move(data)),
      theme_(theme), footer_{.domain = data_.domain, .showLink = data_.showLink, .dark = false},
      dates_(qText(data_.dateRange), {.font = theme.font(13, FontWeight::regular), .maxLines = 1},
             recapWidth / 2),
      heading_(qText(content::L("THIS WEEK IN THE HOUSEHOLD")),
               {.font = theme.font(13, FontWeight::semibold), .maxLines = 1, .tracking = 1},
               recapWidth - dates_.size().width() - headingGap),
      tiles_(makeTiles(recapPadding + headingRow() + recapSpacing)) {
    double top = tiles_.back().frame.bottom() + recapSpacing + awardsLift;
    // An award the week lacks leaves `top` as it was, so the next one moves up into its place. The
    // couple comes last, so the position it returns is not needed.
    if (data_.mvp) top = addAward(*data_.mvp, "MVP", 0x0B5A54, 0xDDF4F1, top);
    if (data_.villain) top = addAward(*data_.villain, "VILLAIN", 0x8A1C1C, 0xFFE1E1, top);
    if (data_.couple) addAward(*data_.couple, "COUPLE", 0x8A1D4A, 0xFFE3EE, top);

    // The footer's height is known only after its layout. Measured from the bottom edge, a footer
    // 20 high starts at 500 - 22 - 20 = 458, whatever the awards took.
    const double footerHeight = footer_.layout(theme_, recapWidth).height;
    footerFrame_ = {recapPadding, size.height() - recapPadding - footerHeight, recapWidth, footerHeight};
}

// The taller text sets the row for both, so this can be called only once dates_ and heading_
// exist.
double WeeklyRecapView::headingRow() const {
    return std::max(heading_.size().height(), dates_.size().height());
}

std::array<WeeklyRecapView::Tile, 4> WeeklyRecapView::makeTiles(double top) const {
    // The count is used twice: as the large digits and to pick the label's plural form, which
    // holds the noun alone. In English 1 gives "fight" and 0 gives "fights". The frame stays empty
    // here because it depends on the neighbouring tile's height.
    const auto tile = [&](int count, const char* message) {
        const TextBlock::Style labelStyle{.font = theme_.font(14, FontWeight::regular), .maxLines = 2};
        const double inner = tileWidth - 2 * tilePadding.width();
        return Tile{TextBlock(qText(std::to_string(count)),
                              {.font = theme_.font(32, FontWeight::semibold), .maxLines = 1}, inner),
                    TextBlock(qText(content::L(message, {{"count", std::to_string(count)}})), labelStyle,
                              inner),
                    {}};
    };
    std::array<Tile, 4> tiles{
        tile(data_.fights, "{count, plural, one {fight} other {fights}}"),
        tile(data_.heists, "{count, plural, one {heist} other {heists}}"),
        tile(data_.crushes, "{count, plural, one {new crush} other {new crushes}}"),
        tile(data_.makeUps, "{count, plural, one {make-up} other {make-ups}}"),
    };
    const auto height = [](const Tile& t) {
        return t.number.size().height() + t.label.size().height() + 2 * tilePadding.height();
    };
    // Tiles 0 and 1 share the first row, 2 and 3 the second, so the order of the array is the
    // reading order. The taller tile sets how far the next row moves down: heights of 70 and 88
    // put it 88 + 10 = 98 lower.
    for (int row = 0; row < 2; ++row) {
        Tile& first = tiles[2 * row];
        Tile& second = tiles[2 * row + 1];
        const double rowHeight = std::max(height(first), height(second));
        first.frame = onRow(recapPadding, top, rowHeight, {tileWidth, height(first)});
        second.frame = onRow(recapPadding + tileWidth + tileGap, top, rowHeight, {tileWidth, height(second)});
        top += rowHeight + tileGap;
    }
    return tiles;
}

double WeeklyRecapView::addAward(const WeeklyRecapData::Award& award, const char* badge, QRgb ink, QRgb fill,
                                 double top) {
    TextBlock badgeText(qText(content::L(badge)), {.font = theme_.font(12, FontWeight::bold), .maxLines = 1},
                        recapWidth / 3);
    const QSizeF badgeSize = badgeText.size() + 2 * badgePadding;
    // The text starts after the circle, the badge and a gap behind each, and runs to the right
    // margin. A badge 50 wide gives 22 + 46 + 10 + 50 + 10 = 138, which leaves 378 - 138 = 240 for
    // the text.
    const double textLeft = recapPadding + circle + awardGap + badgeSize.width() + awardGap;
    TextBlock line(qText(award.text), {.font = theme_.font(15, FontWeight::regular), .maxLines = 2},
                   recapPadding + recapWidth - textLeft);
    // The circle makes a row at least 46 high; only a taller badge or text stretches it.
    const double row = std::max({circle, badgeSize.height(), line.size().height()});
    // QColor ignores the alpha byte of a QRgb, so colours written as six hex digits come out
    // opaque.
    AwardRow made{.award = award,
                  .badgeInk = QColor(ink),
                  .badgeFill = QColor(fill),
                  .badge = std::move(badgeText),
                  .text = std::move(line),
                  .portrait = onRow(recapPadding, top, row, {circle, circle}),
                  .badgeFrame = onRow(recapPadding + circle + awardGap, top, row, badgeSize),
                  .textFrame = {}};
    // `line` has been moved into the row by now, so its size is read from there.
    made.textFrame = onRow(textLeft, top, row, made.text.size());
    awards_.push_back(std::move(made));
    return top + row + awardGap;
}

void WeeklyRecapView::draw(QPainter& painter) const {
    // The matching restore gives the caller back its pen, brush and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF card({0, 0}, size);
    painter.setBrush(ShareColors::cream.qColor());
    painter.drawPath(rounded(card, 26));
    strokeInside(painter, card, 26, 3, ShareColors::ink.qColor());

    heading_.draw(painter, onRow(recapPadding, recapPadding, headingRow(), heading_.size()).topLeft(),
                  ShareColors::ink.qColor());
    // Set against the right margin: the left edge is 378 less the width of the dates.
    dates_.draw(
        painter,
        onRow(recapPadding + recapWidth - dates_.size().width(), recapPadding, headingRow(), dates_.size())
            .topLeft(),
        ShareColors::ink2.qColor());
    for (const Tile& tile : tiles_)
        drawTile(painter, tile);
    for (const AwardRow& row : awards_)
        drawAward(painter, row);
    footer_.draw(painter, theme_, footerFrame_.topLeft(), footerFrame_.width());
    painter.restore();
}

void WeeklyRecapView::drawTile(QPainter& painter, const Tile& tile) const {
    painter.setBrush(Qt::white);
    painter.drawPath(rounded(tile.frame, 14));
    strokeInside(painter, tile.frame, 14, 2.5, ShareColors::ink.qColor());
    // The same padding that the tile's height and text width were computed with, so the number and
    // the label below it fit the frame.
    const QPointF inside = tile.frame.topLeft() + QPointF(tilePadding.width(), tilePadding.height());
    tile.number.draw(painter, inside, ShareColors::ink.qColor());
    tile.label.draw(painter, inside + QPointF(0, tile.number.size().height()), ShareColors::ink2.qColor());
}

void WeeklyRecapView::drawAward(QPainter& painter, const AwardRow& row) const {
    QPainterPath disc;
    disc.addEllipse(row.portrait);
    painter.setBrush(Qt::white);
    painter.drawPath(disc);
    // The clip keeps the portrait inside the disc. It is undone before the ring is stroked, or it
    // would also cut the ring and the badge and text beside it.
    painter.save();
    painter.setClipPath(disc);
    const QPointF centre = row.portrait.center();
    drawPortrait(painter, row.award.look, row.award.mood,
                 {centre.x() - portraitSize / 2, centre.y() - portraitSize / 2, portraitSize, portraitSize});
    painter.restore();
    QPainterPath ring;
    // Half of the 2-point pen falls on each side of the path. Drawing the ring 1 point in puts its
    // outer edge on the 46-point circle and not beyond it.
    ring.addEllipse(row.portrait.adjusted(1, 1, -1, -1));
    painter.strokePath(ring, QPen(ShareColors::ink.qColor(), 2));

    painter.setBrush(row.badgeFill);
    // Half the height as the radius gives the badge fully round ends.
    const double radius = row.badgeFrame.height() / 2;
    painter.drawPath(rounded(row.badgeFrame, radius));
    row.badge.draw(painter, row.badgeFrame.topLeft() + QPointF(badgePadding.width(), badgePadding.height()),
                   row.badgeInk);
    row.text.draw(painter, row.textFrame.topLeft(), ShareColors::ink.qColor());
}

} // namespace kobble::share
