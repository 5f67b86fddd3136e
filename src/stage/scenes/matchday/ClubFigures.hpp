#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace kobble::scene {
class Node;
}

// The figures of the clubs' goal panels, drawn in code in panel points (y up, facing right),
// each a new node tree in no scene. Colours are "#RRGGBB" texts; outlines are in the club ink.
// Figures with moving parts start them as they are built; they repeat until the panel goes.
namespace kobble::stage::clubart {

using NodePtr = std::shared_ptr<scene::Node>;

// Things.
NodePtr cannon(std::string_view primary, std::string_view band);
NodePtr cherryPair();
NodePtr target();
NodePtr arrow();
NodePtr roofline(double width); // the filled shape itself
NodePtr sailingShip(std::string_view sail, std::string_view hull);
NodePtr tower(std::string_view stone, std::string_view roof);
NodePtr tractor(std::string_view body);

// Creatures.
NodePtr gull(double scale);
NodePtr magpie();
NodePtr bird(std::string_view colour, std::string_view wing, double scale, std::optional<std::string_view> head);
NodePtr lionHead(std::string_view mane, std::string_view face);
NodePtr cockerel(std::string_view body);
NodePtr wolfHead(std::string_view fur);
NodePtr bee();
NodePtr peacockFan(std::string_view feather, std::string_view eye);
NodePtr blackCat();
NodePtr pawPrint(std::string_view colour);
NodePtr elephant(std::string_view skin);
NodePtr fox();

} // namespace kobble::stage::clubart
