#pragma once

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {
class Theme;
}

namespace kobble::stage {

// The props of the shows, drawn as vector shapes in proportion to `size` (the show's size unit,
// the pet size in points, or a multiple of it), outlined in the one ink colour. Each builder
// returns a fresh node with its origin at the prop's anchor: where it stands on the floor
// (podium, table, chair, microphone, cup), its middle (trophy, burst), the bottom edge of the
// board with the stick below it (card), the middle of the cloud's bottom (thought). The caller
// places, animates and removes it. Props with words write them in the theme's rounded face.
class ShowProps {
public:
    explicit ShowProps(const render::Theme& theme);

    static constexpr std::string_view ink = "#241F2B";

    // The outlined shapes every prop is made of: ink stroke, rounded joins and caps.
    static scene::ShapeNode::Style outlined(std::string_view fill, double line);
    static std::shared_ptr<scene::ShapeNode> ellipse(QRectF box, std::string_view fill, double line);
    static std::shared_ptr<scene::ShapeNode> polygon(const std::vector<QPointF>& points, std::string_view fill,
                                                     double line);
    // Corner radii min(radius, half the width) across and min(radius, half the height) up.
    static std::shared_ptr<scene::ShapeNode> roundedRect(QRectF box, double radius, std::string_view fill,
                                                         double line);
    static std::shared_ptr<scene::ShapeNode> line(const std::vector<QPointF>& points, std::string_view colour,
                                                  double width);

    // A plain node holding the children, drawn in their order.
    static std::shared_ptr<scene::Node> group(std::vector<std::shared_ptr<scene::Node>> children);

    static std::shared_ptr<scene::Node> trophy(double size);
    std::shared_ptr<scene::Node> card(const std::string& text, double size, std::string_view fill,
                                      std::string_view textColour) const;
    std::shared_ptr<scene::Node> podium(double size, std::string_view colour,
                                        const std::optional<std::string>& text = std::nullopt) const;
    static std::shared_ptr<scene::Node> microphone(double size);
    // `width` in points; the top spans 0.48 to 0.58 sizes up.
    static std::shared_ptr<scene::Node> table(double width, double size, std::string_view colour,
                                              std::optional<std::string_view> cloth = std::nullopt);
    // Facing left, its back on the right.
    static std::shared_ptr<scene::Node> chair(double size, std::string_view colour);
    static std::shared_ptr<scene::Node> cup(double size);
    static std::shared_ptr<scene::Node> paperPlane(double size);
    std::shared_ptr<scene::Node> burst(const std::string& text, double size, std::string_view fill) const;
    std::shared_ptr<scene::Node> thought(const std::string& text, double size) const;
    // An instrument held in a paw: "drums", "keytar", "kazoo", "triangle", "maracas", "tuba", and a
    // lute for any other id.
    static std::shared_ptr<scene::Node> instrument(std::string_view id, double size);
    // A tall meter standing on the floor; its bar, `meterFill`, grows upwards by its vertical scale.
    std::shared_ptr<scene::Node> applauseMeter(double size) const;
    static constexpr std::string_view meterFill = "fill";

    // Three camera flashes around `at` in the parent, one after another; they remove themselves
    // 0.7 s later. Real seconds: a flash is as quick at any show speed.
    static void flash(scene::Node* parent, QPointF at, double size);

    // A centred label in the props' face; `fitWidth` scales it down when it renders wider.
    std::shared_ptr<scene::LabelNode> label(const std::string& text, double fontSize, std::string_view colour,
                                            std::optional<double> fitWidth = std::nullopt) const;

private:
    // Asked for with the first label: a font's first use registers the fallback files, work the
    // start does not wait for.
    const render::Theme& theme_;
};

} // namespace kobble::stage
