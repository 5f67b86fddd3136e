#pragma once

#include <string>

namespace kobble::core {

// Why a stored or bundled JSON document could not be read, and where: `path` names the failing
// key from the top ("zida[3].status.inBox.returnsBy"; empty for the top level itself).
struct [[nodiscard]] DecodeError {
    std::string path;
    std::string message;

    std::string describe() const { return path.empty() ? message : path + ": " + message; }
    bool operator==(const DecodeError&) const = default;
};

// Encoding fails the same way, naming the value that has no JSON form.
using EncodeError = DecodeError;

} // namespace kobble::core
