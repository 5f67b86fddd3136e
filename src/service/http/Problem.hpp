#pragma once

#include <optional>
#include <string>

namespace kobble::service::http {

// A refusal as the client reads it: the status, a sentence for the problem body's "error" and,
// where the client acts on it, its "code".
struct [[nodiscard]] Problem {
    int status = 400;
    std::string error;
    std::optional<std::string> code;

    bool operator==(const Problem&) const = default;
};

} // namespace kobble::service::http
