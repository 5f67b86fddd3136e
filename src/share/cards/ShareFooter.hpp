#pragma once

#include "share/text/TextBlock.hpp"

#include <QRectF>
#include <string>

class QPainter;

namespace kobble::render {
class Theme;
}

namespace kobble::share {

// The foot of both cards: the product's mark and name, and the link line when there is one. On
// the dark card a rule runs above it.
struct ShareFooter {
    std::string domain;
    bool showLink = false;
    bool dark = false;

    // The link line needs both the user's wish and a website to name.
    bool showsLink() const { return showLink && !domain.empty(); }

    // Where the parts go in a footer `width` wide, from its top-left corner.
    struct Layout {
        QRectF rule; // empty on the light card
        QRectF mark;
        QRectF name;
        QRectF link; // empty without a link line
        double height = 0;
    };
    Layout layout(const render::Theme& theme, double width) const;

    void draw(QPainter& painter, const render::Theme& theme, QPointF topLeft, double width) const;

private:
    struct Texts {
        TextBlock name;
        TextBlock link;
    };
    Texts texts(const render::Theme& theme, double width) const;
    Layout place(const Texts& texts, double width) const;
};

} // namespace kobble::share
