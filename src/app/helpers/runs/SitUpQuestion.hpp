#pragma once

#include "app/services/shell/Question.hpp"

#include <array>
#include <optional>
#include <string>

namespace kobble::app {

// "How long should … sit up with your computer?": a length from half an hour to eight hours (an
// hour at first) and whether the screen stays on too.
struct SitUpQuestion {
    static constexpr std::array<int, 5> minutes{30, 60, 120, 240, 480};
    static constexpr int firstChoice = 1;

    struct Choice {
        int minutes = 60;
        bool keepScreen = false;
        bool operator==(const Choice&) const = default;
    };

    static Question question(const std::string& petName);
    // What "Sit up" asked for; none for "Cancel", a closed window or a choice the list lacks.
    static std::optional<Choice> chosen(const QuestionAnswer& answer);
};

} // namespace kobble::app
