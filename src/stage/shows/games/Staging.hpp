#pragma once

#include "content/catalogs/JSONValue.hpp"
#include "core/Uuid.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QPainterPath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble {
namespace brain {
struct ShowPlan;
}

namespace stage {

class PetActor;
class ShowDirector;

namespace games {

// What the game pieces do on stage beyond the director's own steps: props put up and taken down,
// reactions, the scoreboard and the host's welcome.

// Puts a prop on the show's floor at strip fraction `x`, `up` pet lengths high: it fades in once
// and is taken down with the show.
void placeProp(ShowDirector& director, const std::shared_ptr<scene::Node>& prop, double x, double up, double z);
// Fades a prop out and takes it off the stage.
void takeDown(ShowDirector& director, const std::shared_ptr<scene::Node>& prop);

// One beat: the host comes on at `x`, the panel shows the show's intro and the host greets.
void welcome(ShowDirector& director, PetActor* host, double x);
// One beat of `seconds` and 0.3 more in which the actor walks to `x`, taking `seconds` at most.
void walkBeat(ShowDirector& director, PetActor* actor, double x, double seconds);
PetActor* role(ShowDirector& director, std::string_view name);
// The plan's teams as the actors on stage, in the plan's order.
std::vector<std::vector<PetActor*>> teams(const ShowDirector& director);
std::vector<PetActor*> contestants(const ShowDirector& director);
// The first team that is exactly the plan's winners, in order; the first team when none is.
std::size_t winningTeam(const brain::ShowPlan& plan);

// Gives the actor a prop to hold `up` pet lengths high, over its head or in front; it pops in.
void hold(ShowDirector& director, PetActor* actor, const std::shared_ptr<scene::Node>& prop, double up, bool overHead);
// The prop stays `seconds` (show time), fades and goes.
void holdFor(ShowDirector& director, const std::shared_ptr<scene::Node>& prop, double seconds);
void gasp(ShowDirector& director, const std::vector<PetActor*>& actors);
void wiggle(ShowDirector& director, PetActor* actor, int times, double angle);
// Tilts forward (or back) for a moment and straightens up.
void lean(ShowDirector& director, PetActor* actor, bool forward);
// One full turn clockwise.
void spin(ShowDirector& director, PetActor* actor);
void hearts(ShowDirector& director, PetActor* actor);
// A mark over the strip at fraction `x`, `up` pet lengths high, that pops and fades.
void mark(ShowDirector& director, std::string text, double x, double up, double scale, std::string_view colour);
// Music notes floating up from strip fraction `x`, `up` pet lengths high.
void notes(ShowDirector& director, double x, double up, int count, std::string_view colour);
// Score rows in the given order; the highest non-zero value leads.
void scoreboard(ShowDirector& director, const std::vector<std::pair<core::Uuid, int>>& rows);

// The words other than `word`, each once, in their first order: the decoys offered beside it.
std::vector<std::string> decoys(const std::vector<std::string>& words, const std::string& word);

// The entry at a position the plan gave, when the list has one.
template <class T>
const T* entry(const std::vector<T>& list, long long index) {
    return index >= 0 && static_cast<unsigned long long>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                              : nullptr;
}

// The string under a key of a definition's object; none for another kind of value.
std::optional<std::string> objectText(const content::JSONValue::Object& object, const std::string& key);

// Prop drawing: hex fills outlined in the props' ink with round joins and caps.
inline constexpr std::string_view ink = "#241F2B";
scene::ShapeNode::Style outlined(std::string_view fill, double lineWidth);
std::shared_ptr<scene::ShapeNode> roundedBox(QRectF box, double radius, std::string_view fill, double lineWidth);
// A closed outline through the points.
std::shared_ptr<scene::ShapeNode> polygon(const std::vector<QPointF>& points, std::string_view fill, double lineWidth);
// A label centred both ways on `at`.
std::shared_ptr<scene::LabelNode> centredLabel(std::string text, double size, std::string_view colour, QPointF at);

} // namespace games
} // namespace stage
} // namespace kobble
