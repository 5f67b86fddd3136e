#include "stage/projects/ProjectPainter.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "stage/projects/ProjectRun.hpp"

#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace kobble::stage {

namespace {

constexpr std::string_view ink = "#241F2B";
constexpr std::string_view lineInk = "#5D5866";

scene::ShapeNode::Style filled(std::string_view colour) {
    return {.fill = scene::hexColour(colour), .stroke = scene::hexColour(ink), .lineWidth = 2,
            .join = Qt::RoundJoin};
}

using Draw = void (*)(ProjectPainter&, int step);

void blockHouse(ProjectPainter& p, int step) {
    if (step >= 1) {
        p.rect(-0.5, 0, 0.32, 0.26, "#E5484D");
        p.rect(0.18, 0, 0.32, 0.26, "#5B8DEF");
    }
    if (step >= 2) p.rect(-0.5, 0.26, 1.0, 0.3, "#F2E6CF");
    if (step >= 3) p.poly({{-0.6, 0.56}, {0, 0.98}, {0.6, 0.56}}, "#E5484D");
    if (step >= 4) {
        p.rect(-0.1, 0, 0.2, 0.3, "#8A5A3B");
        p.rect(0.2, 0.32, 0.18, 0.15, "#BEE3F8");
        p.flag({0, 0.98}, "#F6C445", 0.3);
    }
}

void painting(ProjectPainter& p, int step) {
    if (step >= 1) {
        p.poly({{-0.42, 0}, {-0.06, 1.1}, {0.06, 1.1}, {0.42, 0}, {0.36, 0}, {0, 0.98}, {-0.36, 0}}, "#B07A45");
        p.rect(-0.45, 0.42, 0.9, 0.62, "#FFFFFF");
    }
    if (step >= 2) p.rect(-0.4, 0.47, 0.8, 0.26, "#8EC5F2");
    if (step >= 3) p.poly({{-0.4, 0.47}, {-0.1, 0.72}, {0.15, 0.55}, {0.4, 0.75}, {0.4, 0.47}}, "#3DB36B");
    if (step >= 4) {
        p.oval(0.13, 0.81, 0.18, 0.18, "#F6C445", "sun");
        p.oval(-0.27, 0.83, 0.1, 0.1, "#FFFFFF");
    }
}

void snowman(ProjectPainter& p, int step) {
    if (step >= 1) p.oval(-0.3, 0, 0.6, 0.6, "#F7F8FA");
    if (step >= 2) p.oval(-0.22, 0.53, 0.44, 0.44, "#F7F8FA");
    if (step >= 3) p.oval(-0.16, 0.94, 0.32, 0.32, "#F7F8FA");
    if (step >= 4) {
        p.poly({{0.02, 1.08}, {0.22, 1.05}, {0.02, 1.02}}, "#FF8A3D");
        p.oval(-0.072, 1.128, 0.044, 0.044, ink, "eye");
        p.oval(0.038, 1.128, 0.044, 0.044, ink, "eye");
        p.rect(-0.2, 0.9, 0.4, 0.07, "#E5484D");
        p.poly({{-0.2, 0.78}, {-0.48, 0.95}, {-0.46, 0.97}, {-0.19, 0.81}}, "#7B4A2B");
        p.poly({{0.2, 0.78}, {0.48, 0.95}, {0.46, 0.97}, {0.19, 0.81}}, "#7B4A2B");
    }
}

void sandcastle(ProjectPainter& p, int step) {
    if (step >= 1) p.poly({{-0.6, 0}, {-0.45, 0.28}, {0.45, 0.28}, {0.6, 0}}, "#E8C27A");
    if (step >= 2) p.rect(-0.45, 0.28, 0.25, 0.4, "#E8C27A");
    if (step >= 3) {
        p.rect(0.2, 0.28, 0.25, 0.4, "#E8C27A");
        p.rect(-0.15, 0.28, 0.3, 0.55, "#DDB46C");
    }
    if (step >= 4) {
        for (const double x : {-0.45, -0.32, 0.2, 0.33}) p.rect(x, 0.68, 0.07, 0.07, "#E8C27A");
        p.flag({0, 0.83}, "#5B8DEF", 0.3);
    }
}

void tower(ProjectPainter& p, int step) {
    constexpr std::array<std::string_view, 4> colours{"#5B8DEF", "#F6C445", "#E5484D", "#3DB36B"};
    for (int i = 0; i < std::min(step, 4); ++i) {
        const double w = 0.7 - 0.12 * i;
        p.rect(-w / 2, 0.26 * i, w, 0.26, colours[static_cast<std::size_t>(i)]);
    }
    if (step >= 4) p.oval(-0.08, 1.04, 0.16, 0.16, "#F6C445");
}

void rocket(ProjectPainter& p, int step) {
    if (step >= 1) {
        p.rect(-0.5, 0, 1.0, 0.08, "#5D5866");
        p.poly({{-0.36, 0.08}, {-0.26, 0.08}, {-0.18, 0.3}, {-0.24, 0.3}}, "#9AA0A8");
        p.poly({{0.36, 0.08}, {0.26, 0.08}, {0.18, 0.3}, {0.24, 0.3}}, "#9AA0A8");
    }
    ProjectPainter body = p.group("rocket");
    if (step >= 2) {
        body.rect(-0.16, 0.12, 0.32, 0.7, "#F7F8FA");
        body.oval(-0.08, 0.5, 0.16, 0.16, "#8EC5F2");
    }
    if (step >= 3) {
        body.poly({{-0.16, 0.82}, {0, 1.16}, {0.16, 0.82}}, "#E5484D");
        body.poly({{-0.16, 0.12}, {-0.34, 0.06}, {-0.16, 0.4}}, "#E5484D");
        body.poly({{0.16, 0.12}, {0.34, 0.06}, {0.16, 0.4}}, "#E5484D");
    }
    if (step >= 4) {
        body.rect(-0.16, 0.3, 0.32, 0.06, "#F6C445");
        body.oval(-0.04, 0.54, 0.08, 0.08, "#FFFFFF");
    }
}

void robot(ProjectPainter& p, int step) {
    if (step >= 1) {
        p.rect(-0.22, 0, 0.14, 0.3, "#9AA0A8");
        p.rect(0.08, 0, 0.14, 0.3, "#9AA0A8");
    }
    if (step >= 2) {
        p.rect(-0.32, 0.3, 0.64, 0.45, "#5B8DEF");
        p.rect(-0.12, 0.42, 0.24, 0.18, "#F6C445");
    }
    if (step >= 3) {
        p.rect(-0.46, 0.4, 0.14, 0.32, "#9AA0A8", "arm");
        p.rect(0.32, 0.4, 0.14, 0.32, "#9AA0A8", "arm");
        p.rect(-0.24, 0.77, 0.48, 0.32, "#9AA0A8");
    }
    if (step >= 4) {
        p.oval(-0.155, 0.885, 0.11, 0.11, "#3DB36B", "eye");
        p.oval(0.045, 0.885, 0.11, 0.11, "#3DB36B", "eye");
        p.rect(-0.1, 0.81, 0.2, 0.04, "#5D5866");
        p.rect(-0.015, 1.09, 0.03, 0.14, "#5D5866");
        p.oval(-0.055, 1.205, 0.11, 0.11, "#E5484D", "light");
    }
}

void fort(ProjectPainter& p, int step) {
    if (step >= 1) {
        p.rect(-0.62, 0, 0.36, 0.3, "#8EC5F2");
        p.rect(0.26, 0, 0.36, 0.3, "#F7A8C4");
    }
    if (step >= 2) p.rect(-0.3, 0, 0.6, 0.44, "#F6C445");
    if (step >= 3) {
        p.poly({{-0.72, 0.3}, {0, 0.86}, {0.72, 0.3}}, "#8E6CC9");
        for (const QPointF c : {QPointF(-0.3, 0.45), QPointF(0, 0.65), QPointF(0.3, 0.45)})
            p.oval(c.x() - 0.04, c.y() - 0.04, 0.08, 0.08, "#FFFFFF");
    }
    if (step >= 4) {
        p.rect(-0.11, 0, 0.22, 0.24, "#3A3542");
        p.flag({0, 0.86}, "#E5484D", 0.3);
    }
}

void trophy(ProjectPainter& p, int step) {
    ProjectPainter cup = p.group("trophy");
    if (step >= 1) {
        cup.rect(-0.3, 0, 0.6, 0.14, "#7B4A2B");
        cup.rect(-0.12, 0.03, 0.24, 0.08, "#F6C445");
    }
    if (step >= 2) {
        cup.rect(-0.06, 0.14, 0.12, 0.32, "#F6C445");
        cup.oval(-0.08, 0.38, 0.16, 0.16, "#F6C445");
    }
    if (step >= 3) {
        cup.rect(-0.48, 0.74, 0.24, 0.08, "#FFD66B");
        cup.rect(0.24, 0.74, 0.24, 0.08, "#FFD66B");
        cup.poly({{-0.38, 1.04}, {0.38, 1.04}, {0.2, 0.52}, {-0.2, 0.52}}, "#FFD66B");
    }
    if (step >= 4) {
        QPainterPath star;
        for (int j = 0; j < 10; ++j) {
            const double angle = (90.0 + j * 36.0) * std::numbers::pi / 180.0;
            const double r = j % 2 == 0 ? 0.13 : 0.055;
            const QPointF point(r * std::cos(angle) * cup.size(), (0.8 + r * std::sin(angle)) * cup.size());
            j == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        cup.shape(star, "#FFFFFF");
    }
}

void dominoes(ProjectPainter& p, int step) {
    constexpr std::array<std::string_view, 4> colours{"#E5484D", "#5B8DEF", "#F6C445", "#3DB36B"};
    for (int i = 0; i < std::min(2 * step, 8); ++i) {
        ProjectPainter tile = p.group("domino", {-0.84 + 0.24 * i, 0});
        tile.rect(-0.045, 0, 0.09, 0.4, colours[static_cast<std::size_t>(i % 4)]);
        tile.oval(-0.018, 0.262, 0.036, 0.036, "#FFFFFF");
        tile.oval(-0.018, 0.102, 0.036, 0.036, "#FFFFFF");
    }
}

void ferrisWheel(ProjectPainter& p, int step) {
    if (step >= 1) {
        p.poly({{-0.6, 0}, {-0.48, 0}, {0.03, 0.8}, {-0.03, 0.8}}, "#B07A45");
        p.poly({{0.6, 0}, {0.48, 0}, {-0.03, 0.8}, {0.03, 0.8}}, "#B07A45");
    }
    if (step >= 2) {
        // Only the spokes turn; the round rim and hub look the same at any angle and the cabins
        // ride round upright, so their drawings are kept as pixels while the wheel goes round.
        ProjectPainter wheel = p.group("wheel", {0, 0.8});
        const double s = p.size();
        const auto rim = [&](std::string_view colour, double width) {
            QPainterPath circle;
            circle.addEllipse(QPointF(), wheelRadius * s, wheelRadius * s);
            auto node = wheel.shape(circle, colour);
            node->setStyle({.stroke = scene::hexColour(colour), .lineWidth = width});
        };
        QPainterPath spokes;
        for (int k = 0; k < 4; ++k) {
            const double theta = k * std::numbers::pi / 4;
            const QPointF end(wheelRadius * s * std::cos(theta), wheelRadius * s * std::sin(theta));
            spokes.moveTo(-end);
            spokes.lineTo(end);
        }
        auto turning = wheel.shape(spokes, lineInk, "spokes");
        turning->setStyle({.stroke = scene::hexColour(lineInk), .lineWidth = 2, .cap = Qt::RoundCap});
        rim(ink, 6);
        rim("#E5484D", 3);
        if (step >= 3) {
            constexpr std::array<std::string_view, 6> cars{"#5B8DEF", "#F6C445", "#3DB36B",
                                                           "#F7A8C4", "#8E6CC9", "#FF8A3D"};
            for (int k = 0; k < 6; ++k) {
                const double theta = (30.0 + k * 60.0) * std::numbers::pi / 180.0;
                ProjectPainter cabin = wheel.group("cabin", {wheelRadius * std::cos(theta), wheelRadius * std::sin(theta)});
                cabin.rect(-0.09, -0.16, 0.18, 0.14, cars[static_cast<std::size_t>(k)]);
                cabin.line({}, {0, -0.02});
            }
        }
        wheel.oval(-0.07, -0.07, 0.14, 0.14, step >= 4 ? "#F6C445" : "#9AA0A8");
    }
    if (step >= 4) p.rect(-0.66, 0, 1.32, 0.06, "#5D5866");
}

void lemonadeStand(ProjectPainter& p, int step) {
    if (step >= 1) {
        p.rect(-0.5, 0, 1.0, 0.45, "#F2E6CF");
        p.rect(-0.5, 0.36, 1.0, 0.09, "#F6C445");
    }
    if (step >= 2) {
        p.rect(-0.48, 0.45, 0.06, 0.48, "#B07A45");
        p.rect(0.42, 0.45, 0.06, 0.48, "#B07A45");
    }
    if (step >= 3)
        for (int i = 0; i < 6; ++i) {
            const double x = -0.6 + 0.2 * i;
            p.poly({{x, 0.92}, {x + 0.2, 0.92}, {x + 0.2, 1.08}, {x, 1.08}}, i % 2 == 0 ? "#E5484D" : "#FFFFFF");
        }
    if (step >= 4) {
        p.rect(-0.3, 0.45, 0.14, 0.18, "#FFF3A8");
        p.rect(-0.06, 0.45, 0.09, 0.1, "#FFFFFF");
        p.rect(0.08, 0.45, 0.09, 0.1, "#FFFFFF");
        ProjectPainter sign = p.group("sign", {0, 0.3});
        sign.line({-0.18, 0.06}, {-0.18, -0.02});
        sign.line({0.18, 0.06}, {0.18, -0.02});
        sign.rect(-0.28, -0.2, 0.56, 0.18, "#F6C445");
        for (const double x : {-0.19, -0.05, 0.09}) sign.oval(x, -0.16, 0.1, 0.1, "#FFF3A8");
    }
}

Draw drawingOf(std::string_view kind) {
    static constexpr std::array<std::pair<std::string_view, Draw>, 12> kinds{{
        {"blockHouse", blockHouse},
        {"painting", painting},
        {"snowman", snowman},
        {"sandcastle", sandcastle},
        {"tower", tower},
        {"rocket", rocket},
        {"robot", robot},
        {"ferrisWheel", ferrisWheel},
        {"lemonadeStand", lemonadeStand},
        {"dominoes", dominoes},
        {"fort", fort},
        {"trophy", trophy},
    }};
    for (const auto& [id, draw] : kinds)
        if (id == kind) return draw;
    return tower;
}

} // namespace

std::shared_ptr<scene::ShapeNode> ProjectPainter::shape(QPainterPath path, std::string_view colour,
                                                        std::string_view name) {
    auto node = scene::ShapeNode::make(std::move(path), filled(colour));
    if (!name.empty()) node->setName(std::string(name));
    node_.addChild(node);
    return node;
}

std::shared_ptr<scene::ShapeNode> ProjectPainter::poly(std::initializer_list<QPointF> points, std::string_view colour,
                                                       std::string_view name) {
    QPolygonF polygon;
    for (const QPointF point : points) polygon << point * s_;
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return shape(std::move(path), colour, name);
}

std::shared_ptr<scene::ShapeNode> ProjectPainter::rect(double x, double y, double w, double h,
                                                       std::string_view colour, std::string_view name) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x * s_, y * s_, w * s_, h * s_), 0.04 * s_, 0.04 * s_);
    return shape(std::move(path), colour, name);
}

std::shared_ptr<scene::ShapeNode> ProjectPainter::oval(double x, double y, double w, double h,
                                                       std::string_view colour, std::string_view name) {
    QPainterPath path;
    path.addEllipse(QRectF(x * s_, y * s_, w * s_, h * s_));
    return shape(std::move(path), colour, name);
}

std::shared_ptr<scene::ShapeNode> ProjectPainter::line(QPointF from, QPointF to) {
    QPainterPath path(from * s_);
    path.lineTo(to * s_);
    auto node = scene::ShapeNode::make(
        std::move(path), {.stroke = scene::hexColour(lineInk), .lineWidth = 2, .cap = Qt::RoundCap});
    node_.addChild(node);
    return node;
}

ProjectPainter ProjectPainter::group(std::string_view name, QPointF at) {
    auto node = scene::Node::make();
    node->setName(std::string(name));
    node->setPosition(at * s_);
    node_.addChild(node);
    return ProjectPainter(*node, s_);
}

void ProjectPainter::flag(QPointF at, std::string_view colour, double height) {
    ProjectPainter flag = group("flag", at);
    flag.rect(-0.015, 0, 0.03, height, lineInk);
    flag.poly({{0.015, height}, {0.24, height - 0.07}, {0.015, height - 0.14}}, colour, "pennant");
}

void drawProject(const ProjectRun& run, double size, bool reduceMotion) {
    scene::Node& node = *run.node;
    node.removeAllChildren();
    ProjectPainter painter(node, size);
    drawingOf(run.kind)(painter, run.step);
    if (run.step < 1 || reduceMotion) return;
    node.setScale(0.9);
    node.run(scene::Action::scaleTo(run.hovered ? 1.06 : 1.0, 0.15));
}

} // namespace kobble::stage
