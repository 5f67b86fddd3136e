// What a party's fans hold and wear, drawn in the club's two colours and carried on their sprites.
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/matchday/FansParty.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <set>

namespace kobble::stage {
namespace {

using scene::Action;
using P = ShowProps;

// Positions and sizes in the drawings below are fractions of s and grow with the pet; corner radii
// and line widths are passed in points and do not.
QRectF box(double x, double y, double w, double h, double s) { return {x * s, y * s, w * s, h * s}; }
// Takes the centre and the radius, where box wants a corner and a size.
std::shared_ptr<scene::ShapeNode> circle(double x, double y, double r, double s, std::string_view fill, double line) {
    return P::ellipse(box(x - r, y - r, 2 * r, 2 * r, s), fill, line);
}

// The dark body comes first and the cones after it, so that they lie over it. Each cone has a core
// in the first club colour, and a strip of the same colour overlaps the body's top edge.
std::shared_ptr<scene::Node> speaker(const FansParty::Colours& c, double s) {
    std::vector<std::shared_ptr<scene::Node>> parts{P::roundedRect(box(-0.34, 0, 0.68, 0.46, s), 6, "#2A2631", 2)};
    for (const double x : {-0.17, 0.17}) {
        parts.push_back(circle(x, 0.23, 0.13, s, "#3A3542", 1.6));
        parts.push_back(circle(x, 0.23, 0.05, s, c.first, 1));
    }
    parts.push_back(P::roundedRect(box(-0.34, 0.42, 0.68, 0.05, s), 2, c.first, 1));
    return P::group(std::move(parts));
}

// The handle is an ellipse with a transparent fill, so only its outline shows. The five white
// circles sit around the rim at 0.42 to make the foam.
std::shared_ptr<scene::Node> mug(double s) {
    std::vector<std::shared_ptr<scene::Node>> parts{P::roundedRect(box(-0.16, 0, 0.32, 0.42, s), 4, "#F6C445", 2),
                                                    P::ellipse(box(0.12, 0.1, 0.16, 0.22, s), "#00000000", 3)};
    for (const auto& [x, y, r] : {std::tuple{-0.1, 0.44, 0.08}, std::tuple{0.0, 0.47, 0.09}, std::tuple{0.1, 0.44, 0.08},
                                  std::tuple{-0.04, 0.52, 0.07}, std::tuple{0.06, 0.52, 0.06}})
        parts.push_back(circle(x, y, r, s, "#FFFFFF", 1.2));
    return P::group(std::move(parts));
}

// Four triangles, each 0.18 wide at the base from -0.36 to 0.36, share the tip at 0.56 and
// alternate the two colours.
std::shared_ptr<scene::Node> umbrella(const FansParty::Colours& c, double s) {
    std::vector<std::shared_ptr<scene::Node>> parts{P::line({{0, -0.3 * s}, {0, 0.3 * s}}, "#5D5866", 2)};
    for (int k = 0; k < 4; ++k)
        parts.push_back(P::polygon({{(0.18 * k - 0.36) * s, 0.3 * s}, {(0.18 * k - 0.18) * s, 0.3 * s}, {0, 0.56 * s}},
                                   k % 2 == 0 ? c.first : c.second, 1.2));
    return P::group(std::move(parts));
}

// The swing turns about the node's origin, which lies on the pole, and uses absolute angles, so
// repeating it never drifts.
std::shared_ptr<scene::Node> flag(const FansParty::Colours& c, double s) {
    auto node = P::group({P::line({{0, -0.3 * s}, {0, 0.5 * s}}, "#8A5A3B", 2.5),
                          P::roundedRect(box(0, 0.24, 0.4, 0.13, s), 0, c.first, 1.2),
                          P::roundedRect(box(0, 0.13, 0.4, 0.12, s), 0, c.second, 1.2)});
    node->run(Action::repeatForever(Action::sequence({Action::rotateTo(0.18, 0.4), Action::rotateTo(-0.12, 0.4)})));
    return node;
}

std::shared_ptr<scene::Node> balloon(const FansParty::Colours& c, double s) {
    auto node = P::group({P::line({{0, 0}, {0, 0.4 * s}}, "#5D5866", 1), P::ellipse(box(-0.1, 0.38, 0.2, 0.25, s), c.first, 1.4)});
    // Relative moves, because partyHold sets the node's position only after this action has been
    // attached. The bob is 3 points at every pet size.
    node->run(Action::repeatForever(Action::sequence({Action::moveBy(0, 3, 0.6), Action::moveBy(0, -3, 0.6)})));
    return node;
}

std::shared_ptr<scene::Node> scarf(const FansParty::Colours& c, double s) {
    std::vector<std::shared_ptr<scene::Node>> parts{P::roundedRect(box(-0.32, 0, 0.64, 0.1, s), 3, c.first, 1.4)};
    // Four stripes in the second colour, their left edges at -0.24, -0.08, 0.08 and 0.24 along the
    // band.
    for (int k = 0; k < 4; ++k) parts.push_back(P::roundedRect(box(0.16 * k - 0.24, 0, 0.06, 0.1, s), 0, c.second, 0));
    auto node = P::group(std::move(parts));
    node->run(Action::repeatForever(Action::sequence({Action::moveBy(0, 0.08 * s, 0.3), Action::moveBy(0, -0.08 * s, 0.3)})));
    return node;
}

} // namespace

// Builds the prop but attaches it to nobody; partyHold does that and needs the same name to choose
// the place. A name that matches nothing gives a scarf. Some props come back with an endless
// action already running on them.
std::shared_ptr<scene::Node> partyProp(std::string_view name, const TeamColours& c, double s) {
    if (name == "speaker") return speaker(c, s);
    if (name == "mug") return mug(s);
    if (name == "trophy") return P::trophy(s);
    if (name == "drum") return P::instrument("drums", 1.3 * s);
    if (name == "guitar") return P::instrument("guitar", 1.2 * s);
    if (name == "maracas") return P::instrument("maracas", s);
    if (name == "megaphone")
        return P::polygon({{-0.06 * s, 0.02 * s}, {0.26 * s, -0.1 * s}, {0.26 * s, 0.24 * s}, {-0.06 * s, 0.12 * s}}, c.first, 1.8);
    if (name == "umbrella") return umbrella(c, s);
    if (name == "flag") return flag(c, s);
    if (name == "foamFinger")
        return P::group({P::roundedRect(box(-0.1, 0, 0.2, 0.2, s), 6, c.first, 1.6),
                         P::roundedRect(box(-0.03, 0.18, 0.07, 0.18, s), 3, c.first, 1.6)});
    if (name == "balloon") return balloon(c, s);
    return scarf(c, s);
}

// Puts the prop on the fan's sprite, so it moves, turns and scales with the fan's groove.
void FansParty::partyHold(PetActor& actor, const std::shared_ptr<scene::Node>& node, std::string_view prop,
                          SportsScene& scene) {
    static const std::set<std::string_view, std::less<>> inFront{"speaker", "mug", "trophy", "megaphone", "umbrella"};
    static const std::set<std::string_view, std::less<>> low{"drum", "guitar", "maracas"};
    const double z = petSize(parts_);
    // Props in neither set, such as the flag, balloon and scarf, are held overhead in the middle.
    // The first set sits a little to the side at 0.95z, the second low at 0.42z.
    node->setPosition(inFront.contains(prop) ? QPointF(0.18 * z, 0.95 * z)
                      : low.contains(prop)   ? QPointF(0.3 * z, 0.42 * z)
                                             : QPointF(0, 1.05 * z));
    node->setZPosition(2);
    node->setScale(0.2);
    // The trophy finale finds the prop by this name in order to lift it.
    node->setName("heldProp");
    actor.sprite->addChild(node);
    // Grows from a fifth of its size to slightly too large and settles at 1, in 0.23 seconds.
    node->run(Action::sequence({Action::scaleTo(1.08, 0.15), Action::scaleTo(1, 0.08)}));
    // The speaker's pulse repeats every 0.52 seconds and goes on after the pop-in has ended.
    if (prop == "speaker")
        node->run(Action::repeatForever(Action::sequence({Action::scaleTo(1.08, 0.12), Action::scaleTo(1, 0.2), Action::wait(0.2)})));
    // Besides the sprite, the scene's list now refers to the prop too, so the scene can reach it
    // without going through the fan.
    scene.props.push_back(node);
}

// Adds one worn item to the sprite at a height that depends on the kind. The shapes are drawn
// around their own origin, and only the position set at the end lifts them to the eyes, head or
// neck.
void FansParty::partyWear(PetActor& actor, std::string_view name, const Colours& c, double z,
                          SportsScene& scene) {
    std::shared_ptr<scene::Node> item;
    // Kept by the last branch, the neck scarf; each other item sets its own height.
    double height = 0.36;
    if (name == "sunglasses") {
        item = P::group({P::roundedRect(box(-0.21, -0.05, 0.18, 0.1, z), 3, "#1B1B1F", 1),
                         P::roundedRect(box(0.03, -0.05, 0.18, 0.1, z), 3, "#1B1B1F", 1),
                         P::line({{-0.03 * z, 0}, {0.03 * z, 0}}, "#1B1B1F", 2)});
        height = 0.6;
    } else if (name == "crown") {
        // The three points reach 0.16z, 0.18z and 0.16z, with dips to 0.07z between them.
        item = P::polygon({{-0.16 * z, 0}, {0.16 * z, 0}, {0.18 * z, 0.16 * z}, {0.08 * z, 0.07 * z}, {0, 0.18 * z},
                           {-0.08 * z, 0.07 * z}, {-0.18 * z, 0.16 * z}},
                          "#F6C445", 1.4);
        height = 0.92;
    } else if (name == "headband") {
        item = P::roundedRect(box(-0.26, 0, 0.52, 0.07, z), 3, c.first, 1.2);
        height = 0.8;
    } else {
        // Any other name gives a scarf. Its tail spans -0.16 to 0.02, so its top overlaps the band
        // and no gap shows between the two.
        item = P::group({P::roundedRect(box(-0.24, 0, 0.48, 0.09, z), 3, c.first, 1.2),
                         P::roundedRect(box(0.08, -0.16, 0.09, 0.18, z), 2, c.second, 1.2)});
    }
    item->setPosition({0, height * z});
    // One above the 2 of a held prop, so what a fan wears is drawn over what it holds.
    item->setZPosition(3);
    actor.sprite->addChild(item);
    scene.props.push_back(item);
}

} // namespace kobble::stage
