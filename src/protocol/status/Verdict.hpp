#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kobble::protocol {

// Whether this version of the program may still run: `retired` hides the pets and asks for an
// update, with the service's message when it sent one.
struct Verdict {
    enum class Kind { allowed, retired };
    Kind kind = Kind::allowed;
    std::optional<std::string> message{}; // only for `retired`

    static Verdict allowed() { return {}; }
    static Verdict retired(std::optional<std::string> message) { return {Kind::retired, std::move(message)}; }
    bool isRetired() const { return kind == Kind::retired; }
    bool operator==(const Verdict&) const = default;
};

} // namespace kobble::protocol
