#pragma once

#include "core/codec/Codec.hpp"
#include "service/http/Problem.hpp"

#include <expected>
#include <string_view>

namespace kobble::service::http {

inline constexpr int kMaxBodyDepth = 16;

// Checks a request body as JSON before any record reads it: nesting at most kMaxBodyDepth, no
// number that is not finite. A failure is a 400 with a sentence naming what is wrong.
[[nodiscard]] std::expected<void, Problem> checkJsonBody(std::string_view body);

// Reads a body into a record after the checks; a record that does not fit is a 400 naming the key.
template <class T>
[[nodiscard]] std::expected<T, Problem> readBody(std::string_view body) {
    if (auto checked = checkJsonBody(body); !checked) return std::unexpected(checked.error());
    auto value = core::decodeText<T>(body);
    if (!value)
        return std::unexpected(Problem{400, "The body is not readable: " + value.error().describe(), {}});
    return std::move(*value);
}

} // namespace kobble::service::http
