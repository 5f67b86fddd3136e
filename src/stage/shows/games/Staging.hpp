#pragma once

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/LabelNode.hpp"

#include <QPointF>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble {
namespace brain {
struct ShowPlan;
}

namespace stage {
class ShowProps;
}

namespace stage::games {

// What the game pieces share beyond the director's staging: the plan's lookups and the words on
// the games' own props.

// The first team that is exactly the plan's winners, in order; the first team when none is.
std::size_t winningTeam(const brain::ShowPlan& plan);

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

// A label in the props' face centred both ways on `at`.
std::shared_ptr<scene::LabelNode> centredLabel(const ShowProps& props, const std::string& text, double size,
                                               std::string_view colour, QPointF at);

} // namespace stage::games
} // namespace kobble
