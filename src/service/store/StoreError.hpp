#pragma once

#include <expected>
#include <string>

namespace kobble::service::store {

// Why the store could not answer. `full` and `unavailable` are passing troubles a client may
// retry (503); `damaged` means the file is not a store this program can trust.
struct [[nodiscard]] StoreError {
    enum class Kind { full, unavailable, damaged };
    Kind kind = Kind::unavailable;
    std::string message;

    bool operator==(const StoreError&) const = default;
};

template <class T>
using Result = std::expected<T, StoreError>;

} // namespace kobble::service::store
