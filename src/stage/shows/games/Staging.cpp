/*
 * Small lookups in the plan and its definitions, plus a label helper, that the game pieces use to
 * turn plan data into staging.
 */
#include "stage/shows/games/Staging.hpp"

#include "brain/group/shows/ShowPlan.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>

namespace kobble::stage::games {

std::size_t winningTeam(const brain::ShowPlan& plan) {
    for (std::size_t p = 0; p < plan.teams.size(); ++p)
        if (plan.teams[p] == plan.winners) return p;
    // Also the answer for a plan without teams, so the result does not prove that such a team
    // exists.
    return 0;
}

std::vector<std::string> decoys(const std::vector<std::string>& words, const std::string& word) {
    std::vector<std::string> others;
    for (const std::string& other : words)
        if (other != word && std::ranges::find(others, other) == others.end()) others.push_back(other);
    return others;
}

std::optional<std::string> objectText(const content::JSONValue::Object& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    // Asking for a pointer makes a value of another kind come back as null instead of throwing.
    const auto* text = std::get_if<std::string>(&found->second.payload());
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::shared_ptr<scene::LabelNode> centredLabel(const ShowProps& props, const std::string& text, double size,
                                               std::string_view colour, QPointF at) {
    // The centring is set up by the props' label; here it only gets its place.
    auto label = props.label(text, size, colour);
    label->setPosition(at);
    return label;
}

} // namespace kobble::stage::games
