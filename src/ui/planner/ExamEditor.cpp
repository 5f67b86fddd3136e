#include "ui/planner/ExamEditor.hpp"

#include <algorithm>

namespace kobble::ui {

std::int64_t ExamEditor::stepped(std::int64_t minutes, int steps) {
    // A stored length outside the range comes into it at the first step.
    return std::clamp(minutes + std::clamp(steps, -1, 1) * step, shortest, longest);
}

} // namespace kobble::ui
