#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The texts asked of a language's translations that it lacks, for the tests that walk every
// screen in a language: a table's text, a QML text() of a non-literal or a content text the key
// tool does not see shows up here the first time the program asks for it. Built only with the
// tests.
struct MissingTexts {
    struct Missing {
        std::string language;
        std::string key;

        bool operator==(const Missing&) const = default;
    };

    // Keeps `key` as missing from `language`, once however often it is asked.
    static void note(std::string_view language, std::string_view key);
    // What was noted since the last call, in the order first asked; forgets it.
    static std::vector<Missing> take();
};

} // namespace kobble::content
