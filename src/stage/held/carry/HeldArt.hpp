#pragma once

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/held/carry/HeldProp.hpp"

#include <QColor>
#include <QImage>
#include <memory>
#include <string>

namespace kobble::stage {

// The pictures of held things, with their origin at the middle of their bottom edge (y up): a
// paper sheet for texts, notes and links, a card (a photo or a big icon) for files and images.
// `size` is the pet size times the weight's picture factor.
struct HeldArt {
    static QColor ink() { return QColor("#241F2B"); }
    // The picture the carry rig holds: a sheet or a card by kind.
    static std::shared_ptr<scene::Node> picture(const HeldProp& prop, double size);
    static std::shared_ptr<scene::ShapeNode> badgePill(const HeldBadge& badge, double size);
    static std::shared_ptr<scene::Node> sheet(const HeldProp& prop, double size);
    static std::shared_ptr<scene::Node> card(const HeldProp& prop, double size);
    // The middle of the image cut to `aspect` (width over height); an empty image as it is.
    static QImage cropped(const QImage& image, double aspect);
    // The picture a weight draws at, as a share of the pet size.
    static double pictureFactor(HeldWeight weight);
};

// The name tag floating over a held thing: a pill with the name and a turning paw below it.
class HeldTag {
public:
    HeldTag(const std::string& text, bool dark);

    static constexpr double widest = 138;
    // The longest cut of the name that fits the tag.
    static std::string fitted(const std::string& text);

    const std::shared_ptr<scene::Node>& node() const { return node_; }
    double width() const { return width_; }
    double height() const { return 35; }
    bool dark() const { return dark_; }
    void setDark(bool dark) {
        dark_ = dark;
        paint();
    }
    const std::string& shown() const { return label_->text(); }
    const scene::Node& marker() const { return *marker_; }
    const scene::Node& bob() const { return *bob_; }
    // The bob and the paw's coin turn at time `t` (seconds); still under reduced motion.
    void animate(double t, bool reduceMotion);

private:
    void paint();

    std::shared_ptr<scene::Node> node_ = scene::Node::make();
    std::shared_ptr<scene::Node> bob_ = scene::Node::make();
    std::shared_ptr<scene::Node> marker_ = scene::Node::make();
    std::shared_ptr<scene::ShapeNode> pill_, shadow_, paw_;
    std::shared_ptr<scene::LabelNode> label_;
    double width_ = 34;
    bool dark_ = false;
};

} // namespace kobble::stage
