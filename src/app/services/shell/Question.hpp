#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A line the user types in answer, cut to `graphemes` characters as the user sees them.
struct QuestionField {
    std::string placeholder;
    std::int64_t graphemes = 200;

    bool operator==(const QuestionField&) const = default;
};

// A last row of a second list that opens a longer list (the row "Another app…" under the
// running ones): the option picked there stands at the top of the second list, chosen, and a
// second pick takes its place.
struct QuestionMore {
    std::string label;
    std::vector<std::string> options;

    bool operator==(const QuestionMore&) const = default;
};

// A second list that shows under the choices while the choice at `forChoice` is chosen.
struct QuestionList {
    int forChoice = 0;
    std::vector<std::string> options;
    std::optional<QuestionMore> more;

    bool operator==(const QuestionList&) const = default;
};

// A time of day to set, shown under the choices while the choice at `forChoice` is chosen.
struct QuestionTime {
    int forChoice = 0;
    int hour = 0;
    int minute = 0;

    bool operator==(const QuestionTime&) const = default;
};

// A question the user answers in a small window of its own, in front of the others: a message, a
// longer text, buttons (the first is the one that acts, the last the one Escape chooses), and
// optionally a list to choose from (with a second list or a time of day under one of its choices),
// a box to tick or a line to type (which takes the keys first).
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
    std::optional<QuestionField> field;
    std::optional<QuestionList> list;
    std::optional<QuestionTime> time;

    bool operator==(const Question&) const = default;
};

// Which button was pressed (none: the window was closed), the choice, the box and the line as
// they were.
struct QuestionAnswer {
    std::optional<int> button;
    int choice = 0;
    bool checked = false;
    std::string text;
    // The second list's option and the time of day, as they were where the question has them.
    int listed = 0;
    int hour = 0;
    int minute = 0;
    // The option of the longer list when the row it put at the top was the one chosen, instead of
    // `listed`.
    std::optional<int> further;

    bool operator==(const QuestionAnswer&) const = default;
};

} // namespace kobble::app
