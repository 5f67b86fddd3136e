#pragma once

#include <cstddef>

namespace kobble::core {

namespace detail {
// Stands for a member of any type in an aggregate initializer.
struct AnyMember {
    template <class T>
    operator T() const;
};
} // namespace detail

// How many members the aggregate T has, counted by the longest initializer it accepts; with a
// narrower `Probe`, how many of its members from the first on take a Probe. Lets a compile-time
// check see a member added to a hand-kept struct.
template <class T, class Probe = detail::AnyMember, class... Given>
constexpr std::size_t memberCount() {
    if constexpr (requires { T{Given{}..., Probe{}}; })
        return memberCount<T, Probe, Given..., Probe>();
    else
        return sizeof...(Given);
}

} // namespace kobble::core
