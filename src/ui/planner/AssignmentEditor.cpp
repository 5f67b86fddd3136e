/*
 * Finds a kind's label by its exact id and translates it; an unknown text takes the first entry's,
 * so the order of `kinds` matters.
 */
#include "ui/planner/AssignmentEditor.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::ui {

std::string AssignmentEditor::kindLabel(std::string_view kind) {
    const auto found = std::ranges::find(kinds, kind, &Kind::id);
    return content::L(found == kinds.end() ? kinds.front().label : found->label);
}

} // namespace kobble::ui
