/*
 * Draws a held item and its name tag out of scene nodes. An item becomes either a sheet of wrapped
 * text or a card, and a card is a framed photo or a large icon, with a badge pill where one
 * applies. Pictures are centred on x = 0 and stand on y = 0 with y pointing up, so callers can
 * place them by their bottom edge. Sizes scale with the picture size s, while small text has a
 * minimum. The tag builds its nodes once; after that, painting changes only styles and animating
 * changes only offsets and scale.
 */
#include "stage/held/carry/HeldArt.hpp"

#include "content/text/TextMeasure.hpp"
#include "render/theme/Icons.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "stage/held/carry/HeldName.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kobble::stage {

namespace {

using scene::LabelNode;
using scene::ShapeNode;

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

std::shared_ptr<LabelNode> label(const std::string& text, double size, QColor colour) {
    return LabelNode::make(text, {.size = size, .bold = true, .color = colour, .centredVertically = true});
}

// Measures with a throwaway label of the same bold style that gets drawn, so wrapping and fitting
// agree with the result on screen.
double textWidth(const std::string& text, double size) { return label(text, size, Qt::black)->contentBounds().width(); }

// Whole words on at most `lines` lines of at most `width` points; the last keeps what is left.
std::vector<std::string> wrap(const std::string& text, double size, double width, int lines) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const auto space = text.find(' ', at);
        const auto end = space == std::string::npos ? text.size() : space;
        // Runs of spaces give end == at and add no word.
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::vector<std::string> wrapped;
    std::string line;
    for (const auto& word : words) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word is accepted on an empty line even when it is wider than the limit, so none is
        // split or lost. Once lines - 1 lines are stored, everything left joins the last one,
        // whatever its width.
        if (line.empty() || textWidth(longer, size) <= width || static_cast<int>(wrapped.size()) == lines - 1) {
            line = longer;
        } else {
            wrapped.push_back(line);
            line = word;
        }
    }
    // Empty text still gives one empty line, so the result has at least one element.
    if (!line.empty() || wrapped.empty()) wrapped.push_back(line);
    return wrapped;
}

// Missing, empty and undecodable bytes all end as a null image, which the callers test with
// isNull().
QImage decoded(const std::optional<std::vector<std::uint8_t>>& png) {
    if (!png || png->empty()) return {};
    return QImage::fromData(png->data(), static_cast<int>(png->size()));
}

void polaroid(const QImage& image, const HeldProp& prop, double s, scene::Node& into) {
    // The band b under the photo holds the duration and the badge, so it never gets thinner than
    // 13 points. For s = 64, 0.2 * s is 12.8 and the minimum applies, giving H = 39.68 + 3.2 + 13
    // = 55.88.
    const double W = 0.82 * s, m = 0.05 * s, pw = W - 2 * m, ph = 0.62 * s, b = std::max(0.2 * s, 13.0);
    const double H = ph + m + b;
    into.addChild(ShapeNode::rect({-W / 2, 0, W, H}, 3.5, {.fill = Qt::white, .stroke = HeldArt::ink(), .lineWidth = 1.6}));
    // Cropping to the frame's own ratio first keeps the photo from being stretched into pw by ph.
    auto photo = scene::SpriteNode::make(HeldArt::cropped(image, pw / ph), {pw, ph});
    photo->setPosition({0, b + ph / 2});
    into.addChild(photo);
    into.addChild(ShapeNode::rect({-pw / 2, b, pw, ph}, 0, {.stroke = withAlpha(HeldArt::ink(), 0.35), .lineWidth = 0.8}));
    if (prop.look == HeldProp::Look::poster) {
        const double r = 0.15 * s;
        const QPointF centre(0, b + ph / 2);
        auto disc = ShapeNode::circle(r, {.fill = withAlpha(Qt::white, 0.9), .stroke = HeldArt::ink(), .lineWidth = 1.4});
        disc->setPosition(centre);
        into.addChild(disc);
        QPainterPath play;
        // The corners average to about x = 0, so the triangle looks centred on the disc although
        // it reaches further right than left.
        play.moveTo(-0.3 * r, 0.45 * r);
        play.lineTo(0.55 * r, 0);
        play.lineTo(-0.3 * r, -0.45 * r);
        play.closeSubpath();
        auto triangle = ShapeNode::make(play, {.fill = HeldArt::ink(), .stroke = HeldArt::ink(), .lineWidth = 1,
                                               .join = Qt::RoundJoin});
        triangle->setPosition(centre);
        into.addChild(triangle);
        if (prop.duration) {
            auto length = label(HeldDuration::text(*prop.duration), std::max(0.13 * s, 8.0), HeldArt::ink());
            // Left-aligned: the label centres on its x.
            length->setPosition({-W / 2 + m + 1 + length->contentBounds().width() / 2, b / 2});
            into.addChild(length);
        }
    }
    if (prop.badge) {
        auto pill = HeldArt::badgePill(*prop.badge, s);
        const QRectF box = pill->path().boundingRect();
        // The pill's origin is the middle of its bottom edge. This centres it vertically in the
        // band and puts its right edge one point beyond the photo's.
        pill->setPosition({W / 2 - m - box.width() / 2 + 1, b / 2 - box.height() / 2});
        into.addChild(pill);
    }
}

void bigIcon(const HeldProp& prop, double s, scene::Node& into) {
    const double a = 0.8 * s, lift = 0.08 * s;
    if (prop.kind == HeldProp::Kind::files) {
        // Two sheets leaning opposite ways go in before the icon, so several files read as a pile
        // behind it.
        for (const auto& [x, turn] : std::vector<std::pair<double, double>>{{-0.1 * a, 0.13}, {0.08 * a, -0.09}}) {
            auto sheet = ShapeNode::rect({-0.36 * a, 0, 0.72 * a, 0.86 * a}, 4,
                                         {.fill = Qt::white, .stroke = HeldArt::ink(), .lineWidth = 1.4});
            sheet->setPosition({x, lift});
            sheet->setRotation(turn);
            into.addChild(sheet);
        }
    }
    const QImage image = decoded(prop.icon ? prop.icon : prop.preview);
    if (!image.isNull()) {
        auto icon = scene::SpriteNode::make(image, {a, a});
        icon->setPosition({0, lift + a / 2});
        into.addChild(icon);
    } else {
        // The art font has no emoji: the icon set's sheet, or a drawn folder, stands in.
        const std::string_view symbol = prop.kind == HeldProp::Kind::folder ? "folder" : "doc.text";
        if (render::Icons::has(symbol)) {
            // The sheet is an outline: white paper under it, so it shows on a dark desktop too.
            QPainterPath paper({-0.29 * a, -0.396 * a});
            paper.lineTo(0.29 * a, -0.396 * a);
            paper.lineTo(0.29 * a, 0.1875 * a);
            paper.lineTo(0.083 * a, 0.396 * a);
            paper.lineTo(-0.29 * a, 0.396 * a);
            paper.closeSubpath();
            auto under = ShapeNode::make(paper, {.fill = Qt::white});
            // The paper's path is centred on its own origin, so it takes the same position as the
            // icon to line up with it.
            under->setPosition({0, lift + a / 2});
            into.addChild(under);
            auto icon = scene::SpriteNode::make(render::Icons::image(symbol, 96, render::RGB::fromHex("#241F2B")), {a, a});
            icon->setPosition({0, lift + a / 2});
            into.addChild(icon);
        } else {
            // A folder: its tab, then its front.
            into.addChild(ShapeNode::rect({-0.42 * a, lift + 0.62 * a, 0.36 * a, 0.16 * a}, 0.05 * a,
                                          {.fill = QColor("#E0A92E"), .stroke = HeldArt::ink(), .lineWidth = 1.4}));
            into.addChild(ShapeNode::rect({-0.45 * a, lift + 0.1 * a, 0.9 * a, 0.62 * a}, 0.06 * a,
                                          {.fill = QColor("#F6C445"), .stroke = HeldArt::ink(), .lineWidth = 1.4}));
        }
    }
    std::optional<HeldBadge> pill;
    if (prop.kind == HeldProp::Kind::files) {
        // For files the count beats the badge, while for a folder the badge beats the count. Three
        // files show "×3"; a folder of three without a badge shows a plain "3".
        if (prop.count) {
            pill = HeldBadge{"×" + std::to_string(*prop.count), "#241F2B"};
        } else {
            pill = prop.badge;
        }
    } else if (prop.badge) {
        pill = prop.badge;
    } else if (prop.kind == HeldProp::Kind::folder && prop.count) {
        pill = HeldBadge{std::to_string(*prop.count), "#6B7280"};
    }
    if (pill) {
        auto node = HeldArt::badgePill(*pill, s);
        // The pill is centred on its x, so taking off 0.55 of its width leaves its right edge
        // slightly inside the icon's.
        node->setPosition({a / 2 - 0.55 * node->path().boundingRect().width(), lift});
        into.addChild(node);
    }
}

} // namespace

double HeldArt::pictureFactor(HeldWeight weight) {
    switch (weight) {
    case HeldWeight::light: return 0.9;
    case HeldWeight::medium: return 1.0;
    case HeldWeight::heavy: return 1.15;
    case HeldWeight::huge: return 1.3;
    }
    // Reached only by a value outside the four enumerators.
    return 1.0;
}

std::shared_ptr<scene::Node> HeldArt::picture(const HeldProp& prop, double size) {
    const bool textual =
        prop.kind == HeldProp::Kind::link || prop.kind == HeldProp::Kind::text || prop.kind == HeldProp::Kind::note;
    return textual ? sheet(prop, size) : card(prop, size);
}

// The pill is centred on x = 0 with its bottom at y = 0, and callers compute positions from its
// path's bounds on that basis. For s = 64 the font is 8 and the height 12.5; below s = 60 the font
// stays at 7.5.
std::shared_ptr<scene::ShapeNode> HeldArt::badgePill(const HeldBadge& badge, double s) {
    const double font = std::max(0.125 * s, 7.5);
    auto text = label(badge.label, font, Qt::white);
    const double w = std::max(text->contentBounds().width() + 7, 16.0);
    const double h = font + 4.5;
    QColor fill(QString::fromStdString(badge.colour));
    // A colour string Qt can't parse falls back to ink, so the white label stays readable.
    if (!fill.isValid()) fill = ink();
    auto pill = ShapeNode::rect({-w / 2, 0, w, h}, h / 2, {.fill = fill, .stroke = ink(), .lineWidth = 1.2});
    // Keeps the pill above siblings left at the default depth, in whatever order they were added.
    pill->setZPosition(2);
    text->setPosition({0, h / 2 - 0.3});
    pill->addChild(text);
    return pill;
}

std::shared_ptr<scene::Node> HeldArt::sheet(const HeldProp& prop, double s) {
    const double f = std::max(0.15 * s, 8.0);
    std::string text;
    double W = 1.7 * s;
    int cap = 3;
    // Tested before the full text, so a masked item gets a fixed row of dots and the sheet's size
    // doesn't depend on the real text's length.
    if (prop.masked) {
        text = "••••••";
    } else if (prop.fullText) {
        text = HeldProp::oneLine(*prop.fullText);
        // Estimates the width at 0.62 of the font size per grapheme plus margins. With s = 64 and
        // 10 graphemes, f is 9.6 and g is 12.8 + 59.52 = 72.32, within the limits of 57.6 and
        // 121.6.
        const double g = 0.2 * s + static_cast<double>(content::graphemeCount(*prop.fullText)) * f * 0.62;
        W = std::min(1.9 * s, std::max(0.9 * s, g));
        cap = 4;
    } else {
        text = prop.title;
    }
    const double n = static_cast<double>(content::graphemeCount(text));
    // Estimates the line count at half the font size per grapheme. A 30-grapheme title at s = 64
    // needs 144 points against 96 usable, so 2 lines and H = 38.08. The lower bound of 1 covers
    // empty text.
    const int lines = std::clamp(static_cast<int>(std::ceil(n * f * 0.5 / (W - 0.2 * s))), 1, cap);
    const double H = std::max(0.42 * s, 0.22 * s + f * lines * 1.25);
    auto root = scene::Node::make();
    root->addChild(ShapeNode::rect({-W / 2, 0, W, H}, 3,
                                   {.fill = QColor(prop.kind == HeldProp::Kind::note ? "#FFE98A" : "#FAF8F2"),
                                    .stroke = ink(),
                                    .lineWidth = 1.6}));
    if (prop.kind == HeldProp::Kind::note)
        root->addChild(ShapeNode::rect({-0.14 * W, H - 0.03 * s, 0.28 * W, 0.09 * s}, 0, {.fill = withAlpha(Qt::white, 0.7)}));
    const auto wrapped = wrap(text, f, W - 0.2 * s, cap);
    const double lineHeight = f * 1.25;
    // Centres the block of lines on H / 2. Three lines sit one line height above the middle, on it
    // and one below, the first being highest because y points up.
    const double first = H / 2 + lineHeight * (static_cast<double>(wrapped.size()) - 1) / 2;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        auto line = label(wrapped[i], f, ink());
        line->setPosition({0, first - lineHeight * static_cast<double>(i)});
        root->addChild(line);
    }
    if (prop.kind == HeldProp::Kind::link && prop.badge && !prop.masked) {
        auto pill = badgePill(*prop.badge, s);
        // Stands the pill on the sheet's top edge, overlapping it by one point and ending 3 points
        // short of the right side.
        pill->setPosition({W / 2 - pill->path().boundingRect().width() / 2 - 3, H - 1});
        root->addChild(pill);
    }
    return root;
}

std::shared_ptr<scene::Node> HeldArt::card(const HeldProp& prop, double s) {
    auto root = scene::Node::make();
    const QImage preview = decoded(prop.preview);
    // A preview that fails to decode counts as absent and leads to the icon.
    if (!preview.isNull() && prop.look != HeldProp::Look::icon && !prop.masked) {
        polaroid(preview, prop, s, *root);
    } else {
        bigIcon(prop, s, *root);
    }
    return root;
}

// Cuts the largest centred part with width-to-height ratio r, which must be positive. A 400 by 300
// image with r = 1 loses 50 pixels on each side; a 200 by 400 one loses 100 at top and bottom. An
// empty image comes back as it is, which avoids dividing by zero.
QImage HeldArt::cropped(const QImage& image, double r) {
    const double w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return image;
    const double a = w / h;
    if (r < a) return image.copy(QRectF((1 - r / a) / 2 * w, 0, r / a * w, h).toRect());
    return image.copy(QRectF(0, (1 - a / r) / 2 * h, w, a / r * h).toRect());
}

// Tries limits 28, 26 and so on down to 10 and keeps the first result that fits, so the name stays
// as long as possible. The last resort of 8 is used without measuring. The size 12 here must match
// the label's in the constructor.
std::string HeldTag::fitted(const std::string& text) {
    for (int limit = 28; limit >= 10; limit -= 2) {
        std::string candidate = HeldName::shorten(text, limit);
        if (textWidth(candidate, 12) <= widest) return candidate;
    }
    return HeldName::shorten(text, 8);
}

HeldTag::HeldTag(const std::string& text, bool dark) : dark_(dark) {
    node_->setName("heldTag");
    node_->setZPosition(6);
    label_ = label(fitted(text), 12, HeldArt::ink());
    width_ = std::max(label_->contentBounds().width() + 18, 34.0);
    // The pill and the paw start with empty styles; paint() fills them in and so has to run after
    // label_, pill_ and paw_ exist.
    pill_ = ShapeNode::rect({-width_ / 2, 15, width_, 20}, 10, {});
    shadow_ = ShapeNode::rect({-width_ / 2, 13.4, width_, 20}, 10, {.fill = withAlpha(Qt::black, 0.16)});
    shadow_->setZPosition(-1);
    label_->setPosition({0, 24.6});
    label_->setZPosition(1);
    QPainterPath paw;
    paw.addEllipse(QRectF(-3.4, 0.4, 6.8, 5));
    paw.addEllipse(QRectF(-5.7, 5.1, 3, 3));
    paw.addEllipse(QRectF(2.7, 5.1, 3, 3));
    paw.addEllipse(QRectF(-3.1, 7, 3.2, 3.2));
    paw.addEllipse(QRectF(-0.1, 7, 3.2, 3.2));
    paw_ = ShapeNode::make(paw, {});
    // The paw's top at 10.2 becomes 12.24 when scaled, just below the shadow's lower edge at 13.4.
    paw_->setScale(1.2);
    marker_->addChild(paw_);
    for (const std::shared_ptr<scene::Node>& child :
         std::vector<std::shared_ptr<scene::Node>>{shadow_, pill_, label_, marker_})
        bob_->addChild(child);
    // The extra bob_ layer takes the floating motion, leaving node_'s own position free for
    // placing the tag.
    node_->addChild(bob_);
    paint();
}

void HeldTag::paint() {
    const QColor ink = HeldArt::ink();
    pill_->setStyle({.fill = dark_ ? QColor("#2B2733") : QColor(Qt::white),
                     .stroke = dark_ ? withAlpha(Qt::white, 0.6) : withAlpha(ink, 0.55),
                     .lineWidth = 1.2});
    // Starts from the label's current style so that only the colour changes and its size, weight
    // and centring survive.
    auto style = label_->style();
    style.color = dark_ ? QColor(Qt::white) : ink;
    label_->setStyle(style);
    paw_->setStyle({.fill = QColor("#FFA94D"), .stroke = dark_ ? withAlpha(Qt::white, 0.75) : ink, .lineWidth = 1,
                    .join = Qt::RoundJoin});
}

// Works from the absolute time t and stores nothing between calls, so reduced motion can switch on
// or off at any frame; switching it on puts the tag back at rest.
void HeldTag::animate(double t, bool reduceMotion) {
    if (reduceMotion) {
        bob_->setPosition({0, 0});
        marker_->setXScale(1);
        return;
    }
    bob_->setPosition({0, 1.8 * std::sin(1.9 * t)});
    double c = std::cos(1.3 * t);
    // The cosine as x scale makes the paw seem to spin, mirrored while negative. Holding it at
    // least 0.14 from zero keeps the paw from vanishing edge-on: 0.05 becomes 0.14 and -0.05
    // becomes -0.14.
    if (std::abs(c) < 0.14) c = c >= 0 ? 0.14 : -0.14;
    marker_->setXScale(c);
}

} // namespace kobble::stage
