#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::protocol::json {

// A member looked for in a JSON object: the JSON text of its last value and how often it appears.
struct FoundMember {
    std::string_view value; // empty when the member is absent
    int count = 0;
};

// The members named in `names`, in their order, of a text that is one JSON object and nothing
// else but whitespace: strict JSON, strings of UTF-8 without lone surrogate escapes, nesting no
// deeper than `maxDepth` levels counting the object itself. None for any other text. The values
// are checked whole but never built.
std::optional<std::vector<FoundMember>> scanObject(std::string_view json,
                                                   std::span<const std::string_view> names, int maxDepth);

// The text of a JSON string literal, quotes included, that `scanObject` accepted, escapes decoded.
std::string decodeString(std::string_view literal);

} // namespace kobble::protocol::json
