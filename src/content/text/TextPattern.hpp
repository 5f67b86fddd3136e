#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::content {

// A regular expression (ICU syntax, case-sensitive) compiled once and shareable between threads.
// A pattern that does not compile matches nothing.
class TextPattern {
public:
    explicit TextPattern(std::string_view regex);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    // The pattern matches the whole text; a line break before the end does not count as the end.
    bool matchesWhole(std::string_view text) const;
    // The leftmost match in the text, as it stands there.
    std::optional<std::string> firstMatch(std::string_view text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

} // namespace kobble::content
