#pragma once

#include "render/look/PetLook.hpp"
#include "scene/graph/Node.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QColor;

namespace kobble::stage {

// The outline of every farewell and airport prop.
QColor farewellInk();

// The farewell's small props, drawn in code and scaled by `size` (line widths, corner radii and
// one- or two-point insets stay as they are). Colours are "#RRGGBB". Scenes find the parts they
// animate by name: "lid" (turns about its left end), "sticker" and "stamp" (start transparent).

// The suitcase, its anchor at the middle of the bottom edge; named "bag".
std::shared_ptr<scene::Node> suitcaseNode(double size, std::string_view color, std::string_view sticker);
// The check-in desk with its luggage belt running `inward` (+1 or -1); named "desk".
std::shared_ptr<scene::Node> checkInDeskNode(double size, double inward);
// The boarding pass, its anchor at its centre; named "pass".
std::shared_ptr<scene::Node> boardingPassNode(double size, std::string_view accent);
// One of the things that fly into the suitcase while the pet packs.
std::shared_ptr<scene::Node> flyingPieceNode(double size, std::string_view color);

// The colours that fly into the suitcases while the leaver packs: its outfit's, then three of the
// scene's own; four to six of them, three for a pet that wears nothing.
std::vector<std::string> farewellPieceColours(const render::PetLook& look);

} // namespace kobble::stage
