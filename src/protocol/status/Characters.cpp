/*
 * Bounds a text's length in graphemes, with the byte count as a cheap first test.
 */
#include "protocol/status/Characters.hpp"

#include "core/text/Graphemes.hpp"

namespace kobble::protocol {

bool withinCharacters(std::string_view text, std::int64_t limit) {
    return static_cast<std::int64_t>(text.size()) <= limit || core::graphemeCount(text, limit + 1) <= limit;
}

} // namespace kobble::protocol
