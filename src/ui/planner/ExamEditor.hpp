#pragma once

#include <cstdint>

namespace kobble::ui {

// The exam editor's length stepper.
struct ExamEditor {
    static constexpr std::int64_t shortest = 15; // minutes
    static constexpr std::int64_t longest = 300;
    static constexpr std::int64_t step = 15;
    // One step up or down (`steps` of ±1), inside the stepper's range.
    static std::int64_t stepped(std::int64_t minutes, int steps);
};

} // namespace kobble::ui
