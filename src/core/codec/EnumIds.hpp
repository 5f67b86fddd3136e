#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kobble::core {

// A closed enumeration names its string ids once, in case order, by specializing
// EnumIds: `template <> struct EnumIds<Mood> { static constexpr std::array ids{...}; };`
// The ids are part of stored files, so they never change.
template <class E>
struct EnumIds;

template <class E>
concept ClosedEnum = std::is_enum_v<E> && requires { EnumIds<E>::ids; };

template <ClosedEnum E>
constexpr std::size_t caseCount() {
    return EnumIds<E>::ids.size();
}

template <ClosedEnum E>
constexpr std::string_view enumId(E value) {
    return EnumIds<E>::ids[static_cast<std::size_t>(value)];
}

// The case whose id equals `id` exactly; none for anything else.
template <ClosedEnum E>
constexpr std::optional<E> enumFromId(std::string_view id) {
    for (std::size_t i = 0; i < caseCount<E>(); ++i) {
        if (EnumIds<E>::ids[i] == id) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <ClosedEnum E>
constexpr auto allCases() {
    std::array<E, caseCount<E>()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = static_cast<E>(i);
    return cases;
}

} // namespace kobble::core
