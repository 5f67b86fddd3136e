#include "stage/stations/StationArt.hpp"

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QColor>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kobble::stage::stations {

namespace {

const QColor wood("#A7764B");
const QColor woodDark("#6E4A2C");
const QColor metal("#3A3F47");
const QColor ink("#2B2118");

std::shared_ptr<scene::Node> named(std::string_view name, QPointF at, double z) {
    auto root = scene::Node::make();
    root->setName(std::string(name));
    root->setPosition(at);
    root->setZPosition(z);
    return root;
}

std::shared_ptr<scene::Node> at(std::shared_ptr<scene::Node> node, QPointF position) {
    node->setPosition(position);
    return node;
}

std::shared_ptr<scene::ShapeNode> box(QRectF r, double corner, QColor fill, std::optional<QColor> stroke = {}) {
    return scene::ShapeNode::rect(r, corner, {.fill = fill, .stroke = stroke, .lineWidth = 1});
}

QColor screenColour(StageStations::DeskMode mode) {
    using Mode = StageStations::DeskMode;
    switch (mode) {
    case Mode::working: return QColor("#CFE3FF");
    case Mode::waiting: return QColor("#FFF1C9");
    case Mode::resting: return QColor("#5C6470");
    case Mode::done: return QColor("#CDEFD6");
    case Mode::tidying: return metal;
    }
    return metal;
}

} // namespace

std::shared_ptr<scene::Node> desk(StageStations::DeskMode mode, double progress, double size) {
    using Mode = StageStations::DeskMode;
    // Beside the pet, on the side it faces at rest; the top a little under its chin.
    auto root = named(deskNode, {size * 0.78, 0}, -1);
    const double w = size * 0.9;
    const double top = size * 0.46;
    root->addChild(box(QRectF(-w / 2 + size * 0.05, 0, size * 0.06, top), 1, woodDark));
    root->addChild(box(QRectF(w / 2 - size * 0.11, 0, size * 0.06, top), 1, woodDark));
    root->addChild(box(QRectF(-w / 2, top, w, size * 0.07), 2, wood, woodDark));
    const double base = top + size * 0.07;
    const double lw = size * 0.5;
    // The keyboard half, then the screen half standing on it (or lying shut).
    root->addChild(box(QRectF(-lw / 2, base, lw, size * 0.035), 1, metal));
    if (mode == Mode::tidying) {
        root->addChild(box(QRectF(-lw / 2, base + size * 0.035, lw, size * 0.03), 1, QColor("#5A616B")));
        return root;
    }
    const QRectF screen(-lw / 2 + size * 0.03, base + size * 0.05, lw - size * 0.06, size * 0.3);
    root->addChild(box(screen.adjusted(-size * 0.02, -size * 0.015, size * 0.02, size * 0.02), 2, metal));
    auto glass = box(screen, 1, screenColour(mode));
    glass->setName("screen");
    root->addChild(glass);
    const QPointF mid = screen.center();
    switch (mode) {
    case Mode::working: {
        for (int line = 0; line < 2; ++line)
            root->addChild(box(QRectF(screen.left() + size * 0.03, screen.bottom() - size * (0.07 + 0.06 * line),
                                      screen.width() * (line == 0 ? 0.7 : 0.45), size * 0.025),
                               1, QColor("#7FA6DA")));
        const QRectF track(screen.left() + size * 0.03, screen.top() + size * 0.05,
                           screen.width() - size * 0.06, size * 0.045);
        root->addChild(box(track, 1, QColor("#FFFFFF")));
        auto fill = box(QRectF(track.left(), track.top(), track.width() * std::clamp(progress, 0.0, 1.0), track.height()),
                        1, QColor("#3B82F6"));
        fill->setName("progress");
        root->addChild(fill);
        break;
    }
    case Mode::waiting:
        for (int dot = -1; dot <= 1; ++dot)
            root->addChild(at(scene::ShapeNode::circle(size * 0.025, {.fill = QColor("#B7791F")}),
                              {mid.x() + dot * size * 0.08, mid.y()}));
        break;
    case Mode::resting: {
        auto z = scene::LabelNode::make("z", {.size = size * 0.14, .color = QColor("#D8DEE8"), .centredVertically = true});
        z->setPosition(mid);
        root->addChild(z);
        break;
    }
    case Mode::done: {
        QPainterPath tick;
        tick.moveTo(mid + QPointF(-size * 0.07, 0));
        tick.lineTo(mid + QPointF(-size * 0.02, -size * 0.05));
        tick.lineTo(mid + QPointF(size * 0.08, size * 0.06));
        root->addChild(scene::ShapeNode::make(tick, {.stroke = QColor("#15803D"), .lineWidth = size * 0.035,
                                                     .cap = Qt::RoundCap, .join = Qt::RoundJoin}));
        break;
    }
    case Mode::tidying: break;
    }
    return root;
}

std::shared_ptr<scene::Node> breatheBalloon(double size) {
    // Above and to one side of the head, where a thought would float.
    auto root = named(breatheNode, {-size * 0.62, size * 0.95}, 4);
    auto balloon = scene::Node::make();
    balloon->setName("balloon");
    const double r = size * 0.2;
    balloon->addChild(scene::ShapeNode::circle(r * 1.25, {.fill = QColor(186, 230, 253, 70)}));
    balloon->addChild(scene::ShapeNode::circle(r, {.fill = QColor("#BAE6FD"), .stroke = QColor("#38BDF8"), .lineWidth = 1.2}));
    balloon->addChild(at(scene::ShapeNode::circle(r * 0.28, {.fill = QColor(255, 255, 255, 170)}), {-r * 0.38, r * 0.38}));
    root->addChild(balloon);
    return root;
}

double breatheScale(double seconds) {
    constexpr double in = 4, out = 6, low = 0.6, high = 1.0;
    if (!std::isfinite(seconds) || seconds < 0) return low;
    const double t = std::fmod(seconds, in + out);
    // Eased both ways, as a breath is.
    const auto ease = [](double x) { return 0.5 - 0.5 * std::cos(x * M_PI); };
    return t < in ? low + (high - low) * ease(t / in) : high - (high - low) * ease((t - in) / out);
}

std::shared_ptr<scene::Node> sitUpStation(double size) {
    // On the other side from the desk, so the two can stand together.
    auto root = named(sitUpNode, {-size * 0.72, 0}, -1);
    // A reading lamp: base, stem, shade and its glow.
    root->addChild(at(scene::ShapeNode::circle(size * 0.2, {.fill = QColor(253, 224, 71, 60)}), {-size * 0.1, size * 0.52}));
    root->addChild(box(QRectF(-size * 0.2, 0, size * 0.2, size * 0.04), 2, metal));
    root->addChild(box(QRectF(-size * 0.115, size * 0.04, size * 0.03, size * 0.42), 1, metal));
    QPainterPath shade;
    shade.moveTo(-size * 0.24, size * 0.46);
    shade.lineTo(size * 0.04, size * 0.46);
    shade.lineTo(-size * 0.03, size * 0.62);
    shade.lineTo(-size * 0.17, size * 0.62);
    shade.closeSubpath();
    root->addChild(scene::ShapeNode::make(shade, {.fill = QColor("#F59E0B"), .stroke = QColor("#B45309")}));
    // A mug with its steam.
    root->addChild(box(QRectF(size * 0.1, 0, size * 0.14, size * 0.16), 2, QColor("#F8FAFC"), QColor("#64748B")));
    QPainterPath handle;
    handle.addEllipse(QRectF(size * 0.21, size * 0.04, size * 0.08, size * 0.08));
    root->addChild(scene::ShapeNode::make(handle, {.stroke = QColor("#64748B"), .lineWidth = size * 0.02}));
    QPainterPath steam;
    steam.moveTo(size * 0.15, size * 0.19);
    steam.cubicTo(size * 0.12, size * 0.24, size * 0.2, size * 0.27, size * 0.16, size * 0.33);
    root->addChild(scene::ShapeNode::make(steam, {.stroke = QColor(148, 163, 184, 200), .lineWidth = size * 0.018,
                                                  .cap = Qt::RoundCap}));
    // The moon: the computer stays awake through the night.
    QPainterPath moon;
    moon.addEllipse(QPointF(0, 0), size * 0.09, size * 0.09);
    QPainterPath bite;
    bite.addEllipse(QPointF(size * 0.045, size * 0.03), size * 0.08, size * 0.08);
    auto crescent = scene::ShapeNode::make(moon.subtracted(bite), {.fill = QColor("#FDE68A"), .stroke = QColor("#CA8A04")});
    crescent->setPosition({size * 0.12, size * 0.82});
    crescent->setName("moon");
    root->addChild(crescent);
    return root;
}

std::shared_ptr<scene::Node> changingScreen(double size) {
    // In front of the pet: it changes behind it.
    auto root = named(changingNode, {0, 0}, 6);
    const double panel = size * 0.36;
    const double h = size * 0.9;
    const QColor cloth[] = {QColor("#FBCFE8"), QColor("#FCE7F3"), QColor("#FBCFE8")};
    for (int i = 0; i < 3; ++i) {
        const double x = (i - 1.5) * panel;
        // The middle panel stands forward; the folds show as the side panels' darker edges.
        root->addChild(box(QRectF(x, size * 0.04, panel, h), 2, cloth[i], QColor("#9D174D")));
        root->addChild(box(QRectF(x + panel * 0.12, size * 0.1, panel * 0.76, h * 0.5), 2, cloth[i].darker(108)));
        root->addChild(box(QRectF(x + panel * 0.1, 0, size * 0.03, size * 0.06), 1, woodDark));
        root->addChild(box(QRectF(x + panel * 0.82, 0, size * 0.03, size * 0.06), 1, woodDark));
    }
    // A sock flung over the top.
    root->addChild(box(QRectF(panel * 0.3, h + size * 0.01, size * 0.16, size * 0.06), 3, QColor("#60A5FA")));
    root->addChild(box(QRectF(panel * 0.3, h - size * 0.1, size * 0.06, size * 0.13), 3, QColor("#60A5FA")));
    return root;
}

std::shared_ptr<scene::Node> phone(double size) {
    // Held low in front of the body, screen toward the pet.
    auto root = named(phoneNode, {size * 0.12, size * 0.3}, 5);
    const QRectF body(-size * 0.09, 0, size * 0.18, size * 0.3);
    root->addChild(box(body, size * 0.03, ink));
    const QRectF glass = body.adjusted(size * 0.015, size * 0.025, -size * 0.015, -size * 0.025);
    root->addChild(box(glass, size * 0.015, QColor("#E0F2FE")));
    auto window = scene::Node::make();
    window->setName("screen");
    QPainterPath clip;
    clip.addRect(glass);
    window->setClip(clip);
    auto feed = scene::Node::make();
    feed->setName("feed");
    const QColor post[] = {QColor("#F472B6"), QColor("#A3E635"), QColor("#FBBF24"), QColor("#60A5FA")};
    // Two screens' worth of posts, so the scroll can wrap.
    for (int i = 0; i < 8; ++i) {
        const double y = glass.bottom() - size * 0.02 - i * size * 0.065;
        feed->addChild(box(QRectF(glass.left() + size * 0.012, y - size * 0.04, size * 0.035, size * 0.035), 1, post[i % 4]));
        feed->addChild(box(QRectF(glass.left() + size * 0.055, y - size * 0.03, glass.width() * 0.5, size * 0.015), 1,
                           QColor("#94A3B8")));
    }
    window->addChild(feed);
    root->addChild(window);
    return root;
}

} // namespace kobble::stage::stations
