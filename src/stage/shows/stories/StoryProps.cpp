/*
 * Builds the props of the story shows as small trees of shapes, and animates the ones that open,
 * run or speak. Builders return new nodes in local coordinates with y pointing up; most lengths
 * are multiples of the size, while strokes, corner radii and some small details are plain points.
 * Parts to be moved later carry a name, and openVault, openChest and runDemo find the door, lid,
 * bulb and clips by that string, so it must match where the prop is built. The functions that take
 * a speed divide times by it, so it must not be zero.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/graph/Action.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>

namespace kobble::stage::stories {

using scene::Node;
using scene::ShapeNode;

namespace {

// Shared by the found map, the whiteboard and the treasure map, so that their marks match.
constexpr std::string_view kCross = "\u2715";

// Turns centre and radius into the bounding box an ellipse takes: centre (0, 10) with radius 5
// becomes x -5, y 5, width 10, height 10.
std::shared_ptr<ShapeNode> disc(QPointF centre, double radius, std::string_view fill, double line) {
    return ShowProps::ellipse({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}, fill, line);
}

// The same box as disc, but styled with a fill alone and no stroke, for details such as chips,
// crumbs and button holes.
std::shared_ptr<ShapeNode> filledDisc(QPointF centre, double radius, std::string_view fill) {
    return ShapeNode::ellipse({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius},
                              {.fill = scene::hexColour(fill)});
}

// Takes a box of any proportions; what it fixes is the corner radius of 0.
std::shared_ptr<ShapeNode> square(QRectF box, std::string_view fill, double line) {
    return ShowProps::roundedRect(box, 0, fill, line);
}

// Passes no width limit, which suits the single signs it is used for. Text of unknown length goes
// through props.label with a limit instead.
std::shared_ptr<Node> placedLabel(const ShowProps& props, std::string_view text, double fontSize,
                                  std::string_view colour, QPointF at) {
    auto label = props.label(std::string(text), fontSize, colour);
    label->setPosition(at);
    return label;
}

using Drawing = std::function<void(Node&, const ShowProps&, double)>;

// The unnamed props argument is there so that the function fits the Drawing signature.
void coils(Node& node, const ShowProps&, double s) {
    // The coils step by whole points whatever the size: a rope stays a rope when drawn small.
    for (int i = 0; i < 3; ++i) {
        auto coil = ShapeNode::ellipse({-0.14 * s + 2 * i, 3.0 * i, 0.28 * s, 0.12 * s},
                                       {.stroke = scene::hexColour("#C9A46A"), .lineWidth = 2.4, .cap = Qt::RoundCap,
                                        .join = Qt::RoundJoin});
        node.addChild(std::move(coil));
    }
}

void starfish(Node& node, const ShowProps&, double s) {
    std::vector<QPointF> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = (90.0 + 36.0 * i) * std::numbers::pi / 180, radius = (i % 2 == 0 ? 0.18 : 0.07) * s;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle) + 0.18 * s);
    }
    node.addChild(ShowProps::polygon(points, "#F2A65A", 1.4));
}

// The holes keep their offsets of 4 and radius of 2 at any size while the disc scales. At s = 100
// the disc's radius is 10 and the holes reach about 7.7 from its centre.
void button(Node& node, const ShowProps&, double s) {
    node.addChild(disc({0, 0.1 * s}, 0.1 * s, "#5B4BDB", 1.4));
    for (const auto& [dx, dy] : std::array<std::pair<double, double>, 4>{{{-4, 4}, {4, 4}, {-4, -4}, {4, -4}}})
        node.addChild(filledDisc({dx, 0.1 * s + dy}, 2, "#FFFFFF"));
}

void glow(Node& node, const ShowProps&, double s) {
    // A soft halo as wide as the glow around the disc.
    auto halo = filledDisc({0, 0.14 * s}, 0.2 * s, "#7FE3F0");
    halo->setAlpha(0.35);
    node.addChild(std::move(halo));
    node.addChild(filledDisc({0, 0.14 * s}, 0.12 * s, "#7FE3F0"));
}

// Built once, on the first call, and shared afterwards. The 17 is the number of rows and stands in
// both the return type and the table: too small a number does not compile, and too large a one
// leaves default rows whose drawing cannot be called.
const std::array<std::pair<std::string_view, Drawing>, 17>& drawings() {
    static const std::array<std::pair<std::string_view, Drawing>, 17> table{{
        {"sock", [](Node& n, const ShowProps&, double s) { n.addChild(sock(s)); }},
        {"cookie", [](Node& n, const ShowProps&, double s) { n.addChild(cookie(s)); }},
        {"shell", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::polygon({{-0.15 * s, 0}, {0.15 * s, 0}, {0, 0.24 * s}}, "#F7C3B0", 1.6));
         }},
        {"bottle", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::roundedRect({-0.07 * s, 0, 0.14 * s, 0.3 * s}, 4, "#7FD1AE", 1.4));
             n.addChild(square({-0.04 * s, 0.08 * s, 0.08 * s, 0.12 * s}, "#FFF8E8", 0.8));
         }},
        {"duck", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::ellipse({-0.16 * s, 0, 0.32 * s, 0.16 * s}, "#F6C445", 1.4));
             n.addChild(disc({0.1 * s, 0.2 * s}, 0.08 * s, "#F6C445", 1.4));
         }},
        {"boot", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::polygon({{-0.1 * s, 0}, {0.2 * s, 0}, {0.2 * s, 0.08 * s}, {0, 0.12 * s}, {0, 0.32 * s},
                                            {-0.1 * s, 0.32 * s}},
                                           "#5D5866", 1.4));
         }},
        {"starfish", starfish},
        {"key", [](Node& n, const ShowProps&, double s) {
             n.addChild(disc({-0.1 * s, 0.12 * s}, 0.07 * s, "#F6C445", 1.4));
             n.addChild(square({-0.04 * s, 0.1 * s, 0.24 * s, 0.04 * s}, "#F6C445", 1.2));
         }},
        {"map", [](Node& n, const ShowProps& props, double s) {
             n.addChild(ShowProps::roundedRect({-0.14 * s, 0, 0.28 * s, 0.2 * s}, 2, "#F2E2B8", 1.4));
             n.addChild(placedLabel(props, kCross, 0.1 * s, "#E5484D", {0.05 * s, 0.07 * s}));
         }},
        {"tank", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::roundedRect({-0.07 * s, 0, 0.14 * s, 0.34 * s}, 0.07 * s, "#E5484D", 1.4));
             n.addChild(square({-0.03 * s, 0.34 * s, 0.06 * s, 0.05 * s}, "#9AA0A8", 1));
         }},
        {"camera", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::roundedRect({-0.15 * s, 0, 0.3 * s, 0.2 * s}, 3, "#5D5866", 1.4));
             n.addChild(disc({0, 0.1 * s}, 0.06 * s, "#BFE6FA", 1.2));
         }},
        {"goggles", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShapeNode::rect({-0.18 * s, 0.05 * s, 0.36 * s, 0.03 * s}, 0, {.fill = scene::hexColour("#241F2B")}));
             for (const double x : {-0.08, 0.08}) n.addChild(disc({x * s, 0.065 * s}, 0.065 * s, "#F2A65A", 1.4));
         }},
        {"rope", coils},
        {"fish", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::ellipse({-0.14 * s, 0.04 * s, 0.26 * s, 0.12 * s}, "#8FB8DE", 1.4));
             n.addChild(ShowProps::polygon({{0.1 * s, 0.1 * s}, {0.2 * s, 0.18 * s}, {0.2 * s, 0.02 * s}}, "#8FB8DE", 1.4));
             n.addChild(ShowProps::polygon({{-0.02 * s, 0.14 * s}, {0.06 * s, 0.3 * s}, {0.08 * s, 0.14 * s}}, "#BFE6FA", 1.2));
         }},
        {"rock", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::polygon(
                 {{-0.14 * s, 0}, {0.14 * s, 0}, {0.1 * s, 0.14 * s}, {-0.02 * s, 0.2 * s}, {-0.12 * s, 0.12 * s}}, "#B8B3BE", 1.4));
         }},
        {"glow", glow},
        {"button", button},
    }};
    return table;
}

} // namespace

// Draws the named thing into a fresh node. An unknown name is not an error: it gets a star, so the
// caller has something to show whatever the plan asks for.
std::shared_ptr<Node> found(const ShowProps& props, const std::string& name, double size) {
    auto node = Node::make();
    const auto& table = drawings();
    // Compares the name with the first half of each row, in table order; names must match exactly,
    // including case.
    const auto row = std::ranges::find(table, std::string_view(name), &std::pair<std::string_view, Drawing>::first);
    if (row != table.end()) {
        row->second(*node, props, size);
    } else {
        node->addChild(placedLabel(props, "\u2605", 0.4 * size, "#F6C445", {0, 0}));
    }
    return node;
}

// Centred on the origin, not standing on it, so half of it lies below the point where it is
// placed. The chips are given as fractions of s.
std::shared_ptr<Node> cookie(double s) {
    auto node = Node::make();
    node->addChild(disc({0, 0}, 0.12 * s, "#D9A066", 1.4));
    for (const auto& [x, y] : std::array<std::pair<double, double>, 3>{{{-0.04, 0.03}, {0.04, -0.02}, {0.01, 0.06}}})
        node->addChild(filledDisc({x * s, y * s}, 0.018 * s, "#5A3A22"));
    return node;
}

std::shared_ptr<ShapeNode> sock(double s) {
    return ShowProps::polygon({{-0.06 * s, 0.3 * s}, {0.06 * s, 0.3 * s}, {0.06 * s, 0.1 * s}, {0.18 * s, 0.04 * s},
                               {0.16 * s, -0.02 * s}, {-0.06 * s, 0}},
                              "#7FB2F0", 1.4);
}

// Also centred on the origin. The tape takes its bottom and height from the carton, so it runs the
// full height if the carton's box is changed.
std::shared_ptr<Node> box(double s) {
    const QRectF carton(-0.2 * s, -0.16 * s, 0.4 * s, 0.32 * s);
    auto node = Node::make();
    node->addChild(ShapeNode::rect(carton, 3, {.fill = scene::hexColour("#D9A66A"), .stroke = scene::hexColour(ShowProps::ink),
                                               .lineWidth = 2, .join = Qt::RoundJoin}));
    node->addChild(ShapeNode::rect({-0.04 * s, carton.y(), 0.08 * s, carton.height()}, 0, {.fill = scene::hexColour("#F2D3A3")}));
    return node;
}

std::shared_ptr<Node> rocket(const ShowProps& props, const std::string& name, double s) {
    auto node = Node::make();
    // The fins come before the body, which covers their inner edges: they reach in to 0.28 s and
    // the body out to 0.3 s, so no gap shows between them.
    node->addChild(ShowProps::polygon({{-0.5 * s, 0}, {-0.28 * s, 0.55 * s}, {-0.28 * s, 0}}, "#E5484D", 1.8));
    node->addChild(ShowProps::polygon({{0.5 * s, 0}, {0.28 * s, 0.55 * s}, {0.28 * s, 0}}, "#E5484D", 1.8));
    node->addChild(ShowProps::roundedRect({-0.3 * s, 0, 0.6 * s, 1.8 * s}, 4, "#D9B98B", 2));
    node->addChild(ShowProps::polygon({{-0.3 * s, 1.8 * s}, {0.3 * s, 1.8 * s}, {0, 2.5 * s}}, "#E5484D", 2));
    auto window = disc({0, 1.35 * s}, 0.16 * s, "#BFE6FA", 2);
    // The name lets a caller find the window in the finished rocket.
    window->setName("window");
    node->addChild(std::move(window));
    // The name runs up the body, shrunk to the body's width when long.
    auto label = props.label(name, 0.14 * s, ShowProps::ink, 0.5 * s);
    // The limit of 0.5 s applies to the length before this quarter turn, so afterwards it bounds
    // the run along the body. Centred at 0.7 s, the name ends at 0.95 s at most, below the
    // window's lower edge at 1.19 s.
    label->setRotation(std::numbers::pi / 2);
    label->setPosition({0, 0.7 * s});
    node->addChild(std::move(label));
    return node;
}

std::shared_ptr<Node> moon(double s) {
    auto node = Node::make();
    node->addChild(disc({0, 0}, 0.9 * s, "#E8E4D8", 2));
    // Centre and radius as fractions of s. Distance from the middle plus radius must stay under
    // the moon's 0.9; the farthest of these reaches about 0.6.
    struct Crater { double x, y, r; };
    for (const Crater c : {Crater{-0.3, 0.2, 0.18}, Crater{0.25, -0.25, 0.22}, Crater{0.35, 0.35, 0.1}, Crater{-0.2, -0.4, 0.12}})
        node->addChild(disc({c.x * s, c.y * s}, c.r * s, "#CFC9B8", 1.2));
    return node;
}

std::shared_ptr<Node> paddlingPool(double s) {
    return ShowProps::group({ShowProps::ellipse({-0.8 * s, -0.05 * s, 1.6 * s, 0.4 * s}, "#5BB5E8", 2),
                             ShowProps::ellipse({-0.65 * s, 0.05 * s, 1.3 * s, 0.22 * s}, "#BFE6FA", 1)});
}

std::shared_ptr<Node> controlDesk(double s) {
    auto desk = ShowProps::table(0.9 * s, s, "#5D5866");
    desk->addChild(ShowProps::roundedRect({-0.3 * s, 0.58 * s, 0.36 * s, 0.26 * s}, 3, "#2A2251", 1.6));
    // The lights sit at 0.14, 0.22 and 0.30 s, right of the screen, which ends at 0.06 s. With a
    // radius of 0.03 s they stay 0.02 s apart, and a fourth would go at 0.38 s.
    constexpr std::array<std::string_view, 3> lights{"#3DB36B", "#E5484D", "#F6C445"};
    for (std::size_t i = 0; i < lights.size(); ++i)
        desk->addChild(disc({(0.14 + 0.08 * static_cast<double>(i)) * s, 0.66 * s}, 0.03 * s, lights[i], 0.8));
    return desk;
}

// Half transparent and lifted to depth 3, so that it lies over a head at a lower depth and still
// lets the face show. The origin is its centre.
std::shared_ptr<ShapeNode> helmet(double s) {
    auto helmet = disc({0, 0}, 0.48 * s, "#BFE6FA", 2);
    helmet->setAlpha(0.5);
    helmet->setZPosition(3);
    return helmet;
}

std::shared_ptr<Node> flag(const ShowProps& props, double s) {
    auto node = Node::make();
    node->addChild(ShowProps::line({{0, 0}, {0, 1.1 * s}}, "#5D5866", 2.5));
    node->addChild(ShowProps::roundedRect({0, 0.7 * s, 0.6 * s, 0.38 * s}, 2, "#FF9A62", 1.6));
    // The star is at the middle of the cloth: half of 0.6 s across, and 0.7 s plus half of 0.38 s
    // up.
    node->addChild(placedLabel(props, "\u2726", 0.22 * s, "#FFFFFF", {0.3 * s, 0.89 * s}));
    return node;
}

std::shared_ptr<Node> parachute(double s) {
    QPainterPath canopy;
    const double r = 0.6 * s, cy = 0.5 * s;
    // This is the point at angle 0 of the circle, where the arc begins, so arcTo adds no joining
    // line. Closing the path then draws the flat lower edge of the canopy.
    canopy.moveTo(r, cy);
    // Qt sweeps angles for y down: in the node's y-up points the negative sweep passes over the top.
    canopy.arcTo(QRectF(-r, cy - r, 2 * r, 2 * r), 0, -180);
    canopy.closeSubpath();
    auto node = Node::make();
    node->addChild(ShapeNode::make(std::move(canopy), ShowProps::outlined("#F6F4F8", 2)));
    // Three cords run from the ends and the middle of that edge to one point 0.3 s below the
    // origin, where the load hangs.
    for (const double x : {-r, 0.0, r}) node->addChild(ShowProps::line({{x, cy}, {0, -0.3 * s}}, ShowProps::ink, 1));
    return node;
}

std::shared_ptr<Node> vault(double s) {
    auto node = Node::make();
    node->addChild(ShowProps::roundedRect({-0.6 * s, 0, 1.2 * s, 1.5 * s}, 6, "#9AA9B3", 2.2));
    // The door turns about its hub, so its wheel spins in place before it swings aside.
    auto door = Node::make();
    // openVault looks for this name and does nothing without it.
    door->setName("door");
    door->setPosition({0, 0.75 * s});
    door->addChild(disc({0, 0}, 0.48 * s, "#C9D3DA", 2));
    door->addChild(disc({0, 0}, 0.16 * s, "#5D5866", 1.6));
    // Spokes at steps of 60 degrees from the hub, so opposite ones join into three bars across the
    // wheel.
    for (int spoke = 0; spoke < 6; ++spoke) {
        const double a = spoke * std::numbers::pi / 3;
        door->addChild(ShowProps::line({{0, 0}, {0.3 * s * std::cos(a), 0.3 * s * std::sin(a)}}, ShowProps::ink, 3));
    }
    node->addChild(std::move(door));
    return node;
}

std::shared_ptr<Node> whiteboard(const ShowProps& props, double s) {
    auto node = Node::make();
    // The x values are left edges, so with a width of 0.04 the legs cover -0.5 to -0.46 and 0.46
    // to 0.5 and are symmetric. The board, added next, starts at 0.55 s and hides their tops,
    // which end at 0.6 s.
    for (const double x : {-0.5, 0.46}) node->addChild(square({x * s, 0, 0.04 * s, 0.6 * s}, "#9AA9B3", 1));
    node->addChild(ShowProps::roundedRect({-0.6 * s, 0.55 * s, 1.2 * s, 0.85 * s}, 4, "#FFFFFF", 2));
    node->addChild(ShowProps::line({{-0.45 * s, 0.8 * s}, {-0.1 * s, 1.1 * s}, {0.2 * s, 0.75 * s}, {0.42 * s, 1.15 * s}}, "#E5484D", 2));
    node->addChild(placedLabel(props, kCross, 0.2 * s, "#5B4BDB", {0.42 * s, 1.15 * s}));
    return node;
}

// Changes the vault in place. Without a door it returns before adding cookies. The turn and the
// shift are relative, so a second call would move the door again and add three more cookies.
void openVault(Node& vault, double s, double speed) {
    const auto door = vault.childNamed("door");
    if (!door) return;
    using scene::Action;
    // The half turn ends at 0.8, then the door narrows to 0.15 of its width while sliding left,
    // which reads as swinging open, and is done at 1.2.
    door->run(Action::sequence({Action::rotateBy(std::numbers::pi, 0.8 / speed),
                                Action::group({Action::scaleXTo(0.15, 0.4 / speed), Action::moveBy(-0.5 * s, 0, 0.4 / speed)})}));
    // The cookies stand at -0.3, 0 and 0.3 s, invisible at first. They wait until 1, when the door
    // has been opening for 0.2, and are fully visible at 1.3.
    for (int i = -1; i <= 1; ++i) {
        auto treat = cookie(s);
        treat->setPosition({0.3 * s * i, 0.55 * s});
        treat->setAlpha(0);
        treat->run(Action::sequence({Action::wait(1 / speed), Action::fadeIn(0.3 / speed)}));
        vault.addChild(std::move(treat));
    }
}

// The height is given in units of s: up = 0.8 at s = 100 puts the beam at y 80, from x -30 to 30.
std::shared_ptr<Node> laser(double s, double up) {
    const std::vector<QPointF> across{{-0.3 * s, up * s}, {0.3 * s, up * s}};
    // The glow: a wider, fainter beam under the line itself.
    auto glow = ShowProps::line(across, "#E5484D", 6);
    glow->setAlpha(0.3);
    return ShowProps::group({glow, ShowProps::line(across, "#E5484D", 2)});
}

std::shared_ptr<Node> ledge(double s) {
    auto node = Node::make();
    node->addChild(ShowProps::roundedRect({-0.45 * s, 0, 0.9 * s, 1.4 * s}, 2, "#C9B79C", 2));
    // Lines at 0, 0.35, 0.7 and 1.05 s divide the height of 1.4 s into four equal courses; the top
    // edge is the outline of the block itself.
    for (int i = 0; i < 4; ++i) node->addChild(ShowProps::line({{-0.45 * s, i * 0.35 * s}, {0.45 * s, i * 0.35 * s}}, "#A8957A", 1));
    return node;
}

std::shared_ptr<Node> titleCard(const ShowProps& props, const std::string& text, double s) {
    auto label = props.label(text, 0.22 * s, "#F3E9D2", 5 * s);
    const double w = std::max(3 * s, label->contentBounds().width() * label->xScale() + 0.6 * s);
    const QRectF plate(-w / 2, -0.35 * s, w, 0.7 * s);
    // The inner border lies 5 points inside the plate. Its style is copied, given the pale stroke
    // and set back, which keeps the fill and the line width it was made with.
    auto frame = ShowProps::roundedRect(plate.adjusted(5, 5, -5, -5), 4, "#241F2B", 1);
    auto style = frame->style();
    style.stroke = scene::hexColour("#F3E9D2");
    frame->setStyle(style);
    return ShowProps::group({ShowProps::roundedRect(plate, 6, "#241F2B", 3), frame, label});
}

// The origin is the lower left corner, so it is placed at the left end of the strip and not at the
// middle. The loop begins on creation and has no end: one cycle takes 0.22 and swings the alpha
// between 0.32 and 0.26. Whoever fades the tint must stop its actions first.
std::shared_ptr<ShapeNode> sepia(double width, double s) {
    auto tint = ShapeNode::rect({0, 0, width, 3.7 * s}, 0, {.fill = scene::hexColour("#B49563")});
    tint->setAlpha(0.3);
    // The flicker of old film, at its own pace whatever the show's speed.
    tint->run(scene::Action::repeatForever(
        scene::Action::sequence({scene::Action::fadeAlphaTo(0.26, 0.12), scene::Action::fadeAlphaTo(0.32, 0.1)})));
    return tint;
}

std::shared_ptr<ShapeNode> peel(double s) {
    return ShowProps::polygon({{-0.18 * s, 0}, {0, 0.08 * s}, {0.18 * s, 0}, {0.05 * s, 0.03 * s}, {-0.05 * s, 0.03 * s}},
                              "#F6C445", 1.4);
}

// The cream overlaps the crust, starting at 0.08 p while the crust reaches up to 0.14 p, so no gap
// shows between them.
std::shared_ptr<Node> pie(double p) {
    return ShowProps::group({ShowProps::ellipse({-0.22 * p, 0, 0.44 * p, 0.14 * p}, "#D9A066", 1.6),
                             ShowProps::ellipse({-0.18 * p, 0.08 * p, 0.36 * p, 0.1 * p}, "#FFF4D6", 1.2)});
}

std::shared_ptr<Node> cookieJar(double s) {
    auto jar = ShowProps::roundedRect({-0.28 * s, 0, 0.56 * s, 0.62 * s}, 10, "#DCEFF7", 2);
    jar->setAlpha(0.85);
    auto node = ShowProps::group({jar, ShowProps::roundedRect({-0.3 * s, 0.6 * s, 0.6 * s, 0.1 * s}, 3, "#E5484D", 1.6)});
    // Crumbs of cookies left at the bottom, as small at any size.
    for (const double c : {-0.12, 0.02, 0.1}) node->addChild(filledDisc({c * s, 0.05 * s}, 2, "#B07A45"));
    return node;
}

// The origin is the free end of the handle, the point to hold it by. The handle stops about 0.23 s
// out along the diagonal, which is where the rim of the lens begins.
std::shared_ptr<Node> magnifier(double s) {
    auto lens = disc({0.25 * s, 0.25 * s}, 0.12 * s, "#DCEFF7", 2.5);
    lens->setAlpha(0.9);
    return ShowProps::group({ShowProps::line({{0, 0}, {0.16 * s, 0.16 * s}}, "#8A5A3B", 4), lens});
}

// The small block on the right rests on the top board, whose upper edge is at 0.9 + 0.1 = 1.0 s.
std::shared_ptr<Node> bench(double s) {
    return ShowProps::group({ShowProps::roundedRect({-0.8 * s, 0, 1.6 * s, 0.95 * s}, 4, "#8A5A3B", 2.2),
                             ShowProps::roundedRect({-0.85 * s, 0.9 * s, 1.7 * s, 0.1 * s}, 2, "#6B4228", 1.6),
                             ShowProps::roundedRect({0.45 * s, s, 0.22 * s, 0.08 * s}, 2, "#C98B4E", 1.2)});
}

// The route stops at (0.25, 0.4) s, just short of the cross at (0.28, 0.42) s, so the line leads
// to the mark.
std::shared_ptr<Node> treasureMap(const ShowProps& props, double s) {
    auto route = ShowProps::line({{-0.3 * s, 0.15 * s}, {-0.1 * s, 0.35 * s}, {0.1 * s, 0.2 * s}, {0.25 * s, 0.4 * s}}, "#B07A45", 1.5);
    return ShowProps::group({ShowProps::roundedRect({-0.45 * s, 0, 0.9 * s, 0.6 * s}, 4, "#F2DDB0", 1.8), route,
                             placedLabel(props, kCross, 0.2 * s, "#E5484D", {0.28 * s, 0.42 * s})});
}

std::shared_ptr<Node> waterBand(double w, double s) {
    auto water = ShapeNode::rect({0, 0, w, 2.4 * s}, 0, {.fill = scene::hexColour("#4FA3D9")});
    water->setAlpha(0.55);
    QPainterPath waves(QPointF(0, 2.4 * s));
    // Wave after wave until the band is crossed, at least one on any band at all.
    double x = 0;
    // The guard matters for the size: with s at 0 or below, x would not grow and the loop would
    // not end. For w = 100 and s = 50 a wave is 30 long, so four are drawn and the last runs on to
    // 120, past the edge of the band.
    if (w > 0 && s > 0) do {
            waves.quadTo(x + 0.3 * s, 2.55 * s, x + 0.6 * s, 2.4 * s);
            x += 0.6 * s;
        } while (x < w);
    auto surface = ShapeNode::make(std::move(waves), {.stroke = Qt::white, .lineWidth = 2, .cap = Qt::RoundCap, .join = Qt::RoundJoin});
    return ShowProps::group({water, surface});
}

std::shared_ptr<Node> submarine(double s) {
    auto window = ShowProps::ellipse({-0.9 * s, 0.05 * s, 1.6 * s, 0.75 * s}, "#BFE6FA", 1.6);
    window->setAlpha(0.35);
    // The raised depth puts the faint glass over a pilot added to the submarine at a lower depth,
    // who then shows through it.
    window->setZPosition(2);
    return ShowProps::group({ShowProps::ellipse({-1.1 * s, -0.1 * s, 2.2 * s, 0.9 * s}, "#F6C445", 2),
                             ShowProps::roundedRect({-0.15 * s, 0.75 * s, 0.3 * s, 0.35 * s}, 3, "#F6C445", 1.8),
                             ShowProps::line({{0, 1.1 * s}, {0, 1.35 * s}, {0.2 * s, 1.35 * s}}, ShowProps::ink, 3), window,
                             ShowProps::polygon({{1.05 * s, 0.35 * s}, {1.35 * s, 0.6 * s}, {1.35 * s, 0.1 * s}}, "#E5484D", 1.6)});
}

// Only the foot follows w; height and snow cap depend on s alone. The cap's lower corners lie
// exactly on the slopes when w is 5.2 s, so keep w near that or reshape the cap with it.
std::shared_ptr<Node> mountain(double w, double s) {
    return ShowProps::group(
        {ShowProps::polygon({{-w / 2, 0}, {0, 2.6 * s}, {w / 2, 0}}, "#8A97A8", 2),
         ShowProps::polygon({{-0.5 * s, 2.1 * s}, {0, 2.6 * s}, {0.5 * s, 2.1 * s}, {0.15 * s, 2.2 * s}, {-0.1 * s, 2.05 * s}}, "#FFFFFF", 1.4)});
}

std::shared_ptr<Node> ship(double s) {
    return ShowProps::group({ShowProps::polygon({{-1.2 * s, 0.55 * s}, {1.3 * s, 0.55 * s}, {0.95 * s, 0}, {-0.9 * s, 0}}, "#B07A45", 2),
                             ShowProps::line({{0, 0.55 * s}, {0, 2.3 * s}}, "#8A5A3B", 4),
                             ShowProps::polygon({{0.05 * s, 2.2 * s}, {0.95 * s, 0.9 * s}, {0.05 * s, 0.9 * s}}, "#F6F4F8", 1.8),
                             ShowProps::polygon({{0, 2.3 * s}, {0.45 * s, 2.2 * s}, {0, 2.08 * s}}, "#E5484D", 1.2)});
}

// The lid is drawn around its own origin and then moved up to the rim at 0.42 s, so that a
// rotation turns it about the middle of its lower edge. The control point at 0.32 s gives a dome
// half that high.
std::shared_ptr<Node> chest(double s) {
    QPainterPath dome(QPointF(-0.4 * s, 0));
    dome.quadTo(0, 0.32 * s, 0.4 * s, 0);
    dome.closeSubpath();
    auto lid = ShapeNode::make(std::move(dome), ShowProps::outlined("#C98B4E", 2));
    lid->setPosition({0, 0.42 * s});
    lid->setName("lid");
    return ShowProps::group({ShowProps::roundedRect({-0.4 * s, 0, 0.8 * s, 0.42 * s}, 4, "#B07A45", 2), lid,
                             ShowProps::roundedRect({-0.05 * s, 0.3 * s, 0.1 * s, 0.12 * s}, 2, "#F6C445", 1.2)});
}

// Takes no speed, so the lid takes 0.3 whatever the pace of the show. Unlike the vault, a chest
// without a lid still gets its gems. The shift is relative and the gems are added anew, so it is
// meant for one call per chest.
void openChest(Node& box, double s) {
    if (const auto lid = box.childNamed("lid"))
        lid->run(scene::Action::group({scene::Action::rotateTo(0.9, 0.3), scene::Action::moveBy(-0.2 * s, 0.12 * s, 0.3)}));
    constexpr std::array<std::string_view, 4> gems{"#5B4BDB", "#E5484D", "#3DB36B", "#F6C445"};
    // The gems stand at -0.2, -0.07, 0.06 and 0.19 s. Their spacing of 0.13 s is less than their
    // width of 0.14 s, so they overlap slightly like a heap.
    for (std::size_t i = 0; i < gems.size(); ++i)
        box.addChild(disc({-0.2 * s + 0.13 * s * static_cast<double>(i), 0.46 * s}, 0.07 * s, gems[i], 1));
}

void bubbles(Node* parent, QPointF at, double size, double speed, core::PCG32& random) {
    // Returns before drawing random numbers, so a missing parent leaves the generator's sequence
    // where it was.
    if (parent == nullptr) return;
    using scene::Action;
    for (int b = 0; b < 6; ++b) {
        // Three draws per bubble in this fixed order: radius, start offset, sideways drift.
        // Reordering them or adding one changes what the same seed produces here and for whatever
        // draws next.
        const double radius = random.doubleIn(3, 8), offset = random.doubleIn(-20, 20), drift = random.doubleIn(-10, 10);
        QColor film = Qt::white;
        film.setAlphaF(0.2);
        auto bubble = ShapeNode::circle(radius, {.fill = film, .stroke = Qt::white, .lineWidth = 1});
        bubble->setPosition({at.x() + offset, at.y()});
        parent->addChild(bubble);
        // Bubbles start 0.15 apart, rise 1.2 sizes while fading, and then remove themselves. At
        // speed 1 the last starts at 0.75 and is gone at 2.15.
        bubble->run(Action::sequence({Action::wait(b * 0.15 / speed),
                                      Action::group({Action::moveBy(drift, 1.2 * size, 1.4 / speed), Action::fadeOut(1.4 / speed)}),
                                      Action::removeFromParent()}));
    }
}

std::shared_ptr<Node> goggles(double s) {
    // The bridge fits between the inner rims: 0.12 s minus the radius of 0.09 s leaves 0.03 s on
    // either side of the middle.
    auto pair = ShowProps::group({disc({-0.12 * s, 0}, 0.09 * s, "#BFE6FA", 2), disc({0.12 * s, 0}, 0.09 * s, "#BFE6FA", 2),
                                  ShowProps::line({{-0.03 * s, 0}, {0.03 * s, 0}}, ShowProps::ink, 2)});
    pair->setZPosition(3);
    return pair;
}

namespace {

// Both demo and runDemo switch on this, so one reading of the id decides the apparatus and what it
// does.
enum class Demo { battery, rocket, bubbles, magnet, rainbow, balloon, volcano };

// An id that matches none of the others, and "volcano" itself, gives the volcano, so a demo is
// built for any text.
Demo demoOf(std::string_view id) {
    if (id == "battery") return Demo::battery;
    if (id == "rocket") return Demo::rocket;
    if (id == "bubbles") return Demo::bubbles;
    if (id == "magnet") return Demo::magnet;
    if (id == "rainbow") return Demo::rainbow;
    if (id == "balloon") return Demo::balloon;
    return Demo::volcano;
}

// A half circle about `centre`: the upper half when `upper`, else the lower, open along its diameter.
std::shared_ptr<ShapeNode> halfArc(QPointF centre, double radius, bool upper, std::string_view colour, double width) {
    // Starts at the right end of the diameter, where the arc itself begins, so no extra line is
    // drawn to reach it.
    QPainterPath arc(centre + QPointF(radius, 0));
    // Qt sweeps angles for y down: in the node's y-up points a negative sweep passes over the top.
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, upper ? -180 : 180);
    return ShapeNode::make(std::move(arc), {.stroke = scene::hexColour(colour), .lineWidth = width, .cap = Qt::RoundCap,
                                            .join = Qt::RoundJoin});
}

} // namespace

// Builds the apparatus at rest, standing at about y 0. Pass the same id to runDemo, which relies
// on the names and shapes given here.
std::shared_ptr<Node> demo(std::string_view id, double s) {
    auto node = Node::make();
    switch (demoOf(id)) {
    case Demo::battery: {
        node->addChild(ShowProps::ellipse({-0.2 * s, 0, 0.4 * s, 0.24 * s}, "#C9A46A", 1.6));
        node->addChild(ShowProps::line({{0.1 * s, 0.2 * s}, {0.25 * s, 0.45 * s}}, "#E5484D", 1.5));
        auto bulb = disc({0.28 * s, 0.52 * s}, 0.08 * s, "#F6F4F8", 1.4);
        // runDemo finds the bulb by this name to light it.
        bulb->setName("bulb");
        node->addChild(std::move(bulb));
        break;
    }
    case Demo::rocket:
        node->addChild(ShowProps::polygon({{-0.06 * s, 0}, {0.06 * s, 0}, {0.06 * s, 0.36 * s}, {0, 0.48 * s}, {-0.06 * s, 0.36 * s}},
                                          "#FFFFFF", 1.4));
        break;
    case Demo::bubbles: node->addChild(ShowProps::roundedRect({-0.12 * s, 0, 0.24 * s, 0.18 * s}, 3, "#BFE6FA", 1.4)); break;
    case Demo::magnet:
        // The lower half circle makes a U that is open at the top. Its lowest edge is 0.2 - 0.14 -
        // 0.035 = 0.025 s above the ground, counting half the line's width.
        node->addChild(halfArc({0, 0.2 * s}, 0.14 * s, false, "#E5484D", 0.07 * s));
        for (int i = 0; i < 3; ++i) {
            auto clip = ShowProps::roundedRect({(0.3 + 0.08 * i) * s, 0, 0.04 * s, 0.1 * s}, 0, "#9AA9B3", 0.8);
            clip->setName("clip");
            node->addChild(std::move(clip));
        }
        break;
    case Demo::rainbow: node->addChild(ShowProps::polygon({{-0.12 * s, 0}, {0.12 * s, 0}, {0, 0.22 * s}}, "#DCEFF7", 1.4)); break;
    case Demo::balloon:
        node->addChild(ShowProps::ellipse({-0.14 * s, 0.1 * s, 0.28 * s, 0.34 * s}, "#E5484D", 1.6));
        node->addChild(ShowProps::line({{0, 0.1 * s}, {0, 0}}, ShowProps::ink, 1));
        break;
    case Demo::volcano:
        node->addChild(ShowProps::polygon({{-0.28 * s, 0}, {0.28 * s, 0}, {0.07 * s, 0.4 * s}, {-0.07 * s, 0.4 * s}}, "#B07A45", 1.8));
        break;
    }
    return node;
}

// Only the bubbles and the volcano use the layer and the point, and both do nothing without a
// layer; the other demos change the apparatus itself. The generator is used by the bubbles alone.
void runDemo(std::string_view id, Node& apparatus, Node* layer, QPointF at, double s, double v, core::PCG32& random) {
    using scene::Action;
    switch (demoOf(id)) {
    case Demo::battery:
        // A missing bulb, or one that is not a shape, gives null here and is skipped. The raw
        // pointer stays good because the apparatus still owns the child.
        if (auto* bulb = dynamic_cast<ShapeNode*>(apparatus.childNamed("bulb").get())) {
            auto style = bulb->style();
            style.fill = scene::hexColour("#FFD66B");
            bulb->setStyle(style);
        }
        break;
    case Demo::rocket: apparatus.run(Action::moveBy(0, 2.2 * s, 0.9 / v)); break;
    case Demo::bubbles: bubbles(layer, at + QPointF(0, 0.3 * s), 1.4 * s, v, random); break;
    case Demo::magnet:
        // The clips share one name, so the children are walked instead of asking for a single one
        // by name.
        for (const auto& child : apparatus.children())
            if (child->name() == "clip") child->run(Action::moveTo(0.2 * s, 0, 0.4 / v));
        break;
    case Demo::rainbow: {
        constexpr std::array<std::string_view, 6> bands{"#E5484D", "#F2A65A", "#F6C445", "#3DB36B", "#5B8DEF", "#8E6CC9"};
        // Radii go from 0.7 s down to 0.4 s in steps of 0.06 s, and bands 0.05 s wide leave thin
        // gaps. They appear from the outside in, 0.1 apart, and the last is fully visible at 0.8.
        for (std::size_t f = 0; f < bands.size(); ++f) {
            auto band = halfArc({0.9 * s, 0}, (0.7 - 0.06 * static_cast<double>(f)) * s, true, bands[f], 0.05 * s);
            band->setAlpha(0);
            band->run(Action::sequence({Action::wait(static_cast<double>(f) * 0.1 / v), Action::fadeIn(0.3 / v)}));
            apparatus.addChild(std::move(band));
        }
        break;
    }
    // Swells past its final size and settles back to 1.2, where it stays.
    case Demo::balloon: apparatus.run(Action::sequence({Action::scaleTo(1.4, 0.6 / v), Action::scaleTo(1.2, 0.3 / v)})); break;
    case Demo::volcano: {
        if (layer == nullptr) break;
        // The foam: puffs stacked a few points apart whatever the size.
        const double y = at.y() + 0.4 * s;
        // Offsets from the point 0.4 s above the base, which is the height of the crater in the
        // apparatus. The puffs climb 4 points at a time and swing left, middle, right.
        constexpr std::array<std::tuple<double, double, std::string_view>, 6> foam{
            {{-6, 0, "#F7A8C4"}, {0, 4, "#FFFFFF"}, {6, 8, "#F7A8C4"}, {-6, 12, "#FFFFFF"}, {0, 16, "#F7A8C4"}, {6, 20, "#FFFFFF"}}};
        for (const auto& [dx, dy, colour] : foam) scene::Effects::puff({at.x() + dx, y + dy}, *layer, s, colour);
        break;
    }
    }
}

// The dark opening is 0.08 s narrower than the frame on either side and stops at 0.85 s, so the
// wood shows around it.
std::shared_ptr<Node> tinyDoor(double s) {
    return ShowProps::group({ShowProps::roundedRect({-0.32 * s, 0, 0.64 * s, s}, 6, "#8A5A3B", 2),
                             ShowProps::roundedRect({-0.24 * s, 0, 0.48 * s, 0.85 * s}, 5, "#2A2235", 1.4),
                             disc({0.15 * s, 0.42 * s}, 0.03 * s, "#F6C445", 1)});
}

std::shared_ptr<Node> giantBubble(const ShowProps& props, const std::string& text, double s) {
    auto label = props.label(text, 0.2 * s, ShowProps::ink, 3 * s);
    // The bounds are multiplied by the label's scale because long text is shrunk to fit 3 s. At s
    // = 100, text 500 wide shrunk to 0.6 measures 300, and the bubble is 340 wide.
    const double w = label->contentBounds().width() * label->xScale() + 0.4 * s;
    return ShowProps::group({ShowProps::roundedRect({-w / 2, -0.2 * s, w, 0.4 * s}, 0.18 * s, "#FFFFFF", 2), label});
}

// The speaker's position is read once, so the bubble does not follow if the speaker moves on. It
// is used unchanged in the layer, so the two must share coordinates. The wait follows the speed
// but the fade does not: at speed 2 the bubble lasts 1.2 + 0.2 = 1.4.
void giantSays(const ShowProps& props, const std::optional<std::string>& text, const Node& over, Node* layer,
               double size, double speed) {
    if (layer == nullptr || !text) return;
    auto bubble = giantBubble(props, *text, size);
    bubble->setPosition(over.position() + QPointF(0, 2.3 * size));
    bubble->setZPosition(40);
    layer->addChild(bubble);
    bubble->run(scene::Action::sequence(
        {scene::Action::wait(2.4 / speed), scene::Action::fadeOut(0.2), scene::Action::removeFromParent()}));
}

} // namespace kobble::stage::stories
