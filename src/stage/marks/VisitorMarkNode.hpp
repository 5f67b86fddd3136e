#pragma once

#include "core/Kind.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "stage/types/VisitorInfo.hpp"
#include "stage/types/VisitorMarkStyle.hpp"

#include <memory>
#include <vector>

namespace kobble::stage {

// The mark a pet from another household wears, drawn as a child of its sprite (the sprite's
// points: origin at the feet, y up). Shapes mirror with the pet's facing; letters move to the
// mirrored place but stay readable. Every change of the spec rebuilds all parts; a turn only moves
// them. Main thread only.
class VisitorMarkNode final : public scene::Node {
public:
    struct Spec {
        VisitorMarkStyle style = VisitorMarkStyle::dots;
        VisitorInfo info;
        double size = 64; // the pet's point size
        core::Kind kind = core::Kind::cat;
        bool hat = false;       // the dot sits higher over a hat
        bool moodMarks = false; // and over a mood sign
        bool dark = false;

        bool operator==(const Spec&) const = default;
    };
    static constexpr std::string_view nodeName = "visitorMark";

    // `source` is the pet's sprite, whose picture the outline copies follow (held weakly).
    VisitorMarkNode(Spec spec, const std::shared_ptr<scene::SpriteNode>& source);
    static std::shared_ptr<VisitorMarkNode> make(Spec spec, const std::shared_ptr<scene::SpriteNode>& source) {
        return std::make_shared<VisitorMarkNode>(std::move(spec), source);
    }

    const Spec& spec() const { return spec_; }
    // False, changing nothing, when `spec` equals the current one.
    bool update(const Spec& spec);
    bool facingLeft() const { return facingLeft_; }
    void setFacingLeft(bool left);
    // Keeps the outline copies on the sprite's current picture.
    void syncPicture();
    // How far above the origin the mark reaches (dot and stray marks; 0 for the others).
    double topExtent() const { return topExtent_; }

    const std::shared_ptr<scene::Node>& flipper() const { return flipper_; }
    const std::shared_ptr<scene::Node>& letters() const { return letters_; }
    const std::vector<std::shared_ptr<scene::SpriteNode>>& copies() const { return copies_; }

private:
    struct LetterSpot {
        std::shared_ptr<scene::LabelNode> label;
        double x;
    };
    void build();
    void applyFacing();
    void addLetter(const std::string& text, double fontSize, std::string_view colour, QPointF at);
    // A rimmed disc of diameter `d`.
    std::shared_ptr<scene::ShapeNode> disc(double d, std::string_view fill) const;
    void buildDot();
    void buildStray();
    void buildTag();
    void buildOutline();
    void buildPin();

    Spec spec_;
    bool facingLeft_ = false;
    double topExtent_ = 0;
    std::shared_ptr<scene::Node> flipper_;
    std::shared_ptr<scene::Node> letters_;
    std::vector<LetterSpot> letterSpots_;
    std::vector<std::shared_ptr<scene::SpriteNode>> copies_;
    std::weak_ptr<scene::SpriteNode> source_;
};

} // namespace kobble::stage
