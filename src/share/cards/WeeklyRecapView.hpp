#pragma once

#include "share/cards/ShareFooter.hpp"
#include "share/cards/WeeklyRecapData.hpp"
#include "share/text/TextBlock.hpp"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <vector>

class QPainter;

namespace kobble::render {
class Theme;
}

namespace kobble::share {

// The past week as a light card, in points: the heading with the dates, four counts in tiles, a
// row for each award the week gave and the footer.
class WeeklyRecapView {
public:
    static constexpr QSizeF size{400, 500};

    struct Tile {
        TextBlock number;
        TextBlock label;
        QRectF frame;
    };
    struct AwardRow {
        WeeklyRecapData::Award award;
        QColor badgeInk;
        QColor badgeFill;
        TextBlock badge;
        TextBlock text;
        QRectF portrait; // the circle the pet sits in
        QRectF badgeFrame;
        QRectF textFrame;
    };

    // The theme gives the fonts and must outlive the view.
    WeeklyRecapView(WeeklyRecapData data, const render::Theme& theme);

    // Fights, heists, crushes and make-ups, in reading order.
    const std::array<Tile, 4>& tiles() const { return tiles_; }
    // MVP, villain and couple, those the week has.
    const std::vector<AwardRow>& awards() const { return awards_; }
    QRectF footerFrame() const { return footerFrame_; }

    // Paints the card over (0, 0, size) of `painter`.
    void draw(QPainter& painter) const;

private:
    double headingRow() const;
    std::array<Tile, 4> makeTiles(double top) const;
    // The award's row at `top`, answering where the next one goes.
    double addAward(const WeeklyRecapData::Award& award, const char* badge, QRgb ink, QRgb fill, double top);
    void drawTile(QPainter& painter, const Tile& tile) const;
    void drawAward(QPainter& painter, const AwardRow& row) const;

    WeeklyRecapData data_;
    const render::Theme& theme_;
    ShareFooter footer_;
    TextBlock dates_;
    TextBlock heading_;
    std::array<Tile, 4> tiles_;
    std::vector<AwardRow> awards_;
    QRectF footerFrame_;
};

} // namespace kobble::share
