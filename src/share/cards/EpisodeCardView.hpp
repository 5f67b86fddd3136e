#pragma once

#include "share/cards/EpisodeCardData.hpp"
#include "share/cards/ShareFooter.hpp"
#include "share/text/TextBlock.hpp"

#include <QRectF>
#include <QSizeF>
#include <array>

class QPainter;

namespace kobble::render {
class Theme;
}

namespace kobble::share {

// One episode as a dark vertical card, in points: its day, headline, a stage with its one or two
// stars and the quote, the beef meter, the story and the footer. Long texts never grow it: the
// headline shrinks and then is cut after three lines, the story after five or where the footer
// begins.
class EpisodeCardView {
public:
    static constexpr QSizeF size{360, 640};
    static constexpr int meterSegments = 5;

    // Where each part goes, in the card's points.
    struct Layout {
        QRectF dayLine;
        QRectF headline;
        QRectF stage;
        QRectF leftStar;
        QRectF bolt;      // empty without a right star
        QRectF rightStar; // empty without a right star
        QRectF bubble;    // empty without a quote
        QRectF meterLabel;
        std::array<QRectF, meterSegments> segments;
        int filledSegments = 0;
        QRectF meterNumber;
        QRectF story;
        QRectF footer;
    };

    // The theme gives the fonts and must outlive the view.
    EpisodeCardView(EpisodeCardData data, const render::Theme& theme);

    const Layout& layout() const { return layout_; }
    const TextBlock& headline() const { return texts_.headline; }
    const TextBlock& story() const { return texts_.story; }

    // Paints the card over (0, 0, size) of `painter`.
    void draw(QPainter& painter) const;

private:
    struct Texts {
        TextBlock day;
        TextBlock headline;
        TextBlock quote;
        TextBlock meterLabel;
        TextBlock meterNumber;
        TextBlock story;
    };
    Texts layOut();
    void drawStage(QPainter& painter) const;
    void drawMeter(QPainter& painter) const;

    EpisodeCardData data_;
    const render::Theme& theme_;
    ShareFooter footer_;
    Layout layout_;
    Texts texts_;
};

} // namespace kobble::share
