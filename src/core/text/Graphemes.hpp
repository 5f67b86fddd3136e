#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {

// Names, labels and titles are counted and cut in user-perceived characters (extended grapheme
// clusters): a letter with its combining marks, a flag or an emoji with a skin tone counts 1.
// Ill-formed UTF-8 is read as the replacement characters it decodes to.

// The characters of the text, counted up to `limit` (a long text is not walked past it).
std::int64_t graphemeCount(std::string_view utf8,
                           std::int64_t limit = std::numeric_limits<std::int64_t>::max());
// The first `limit` characters, never splitting one; the text as it stands when it is no longer.
std::string firstGraphemes(std::string_view utf8, std::int64_t limit);

// The first `limit` characters as views into the text itself (a stray byte is a character of its
// own), and whether more followed.
struct GraphemeSplit {
    std::vector<std::string_view> characters;
    bool cut = false;
};
GraphemeSplit splitGraphemes(std::string_view utf8, std::size_t limit);

} // namespace kobble::core
