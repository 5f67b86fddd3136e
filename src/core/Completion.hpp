#pragma once

#include <expected>
#include <functional>

namespace kobble::core {

// Where an asynchronous call hands its outcome, once: the value, or why there is none.
template <class T, class E>
using Completion = std::function<void(std::expected<T, E>)>;

} // namespace kobble::core
