#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A question the user answers in a small window of its own, in front of the others: a message, a
// longer text, buttons (the first is the one that acts, the last the one Escape chooses), and
// optionally a list to choose from and a box to tick.
struct Question {
    std::string message;
    std::string detail;
    std::vector<std::string> buttons;
    // The first button is drawn as one that cannot be undone.
    bool destructive = false;
    // Return presses the first button; off where a slip of the key must not decide.
    bool returnPresses = true;
    std::vector<std::string> choices;
    int chosen = 0;
    std::optional<std::string> checkbox;

    bool operator==(const Question&) const = default;
};

// Which button was pressed (none: the window was closed), the choice and the box as they were.
struct QuestionAnswer {
    std::optional<int> button;
    int choice = 0;
    bool checked = false;

    bool operator==(const QuestionAnswer&) const = default;
};

} // namespace kobble::app
