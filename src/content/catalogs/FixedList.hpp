#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kobble::content {

// A fixed vocabulary of content ids, in its written order. Membership is an exact match.
template <std::size_t N>
struct FixedList {
    std::array<std::string_view, N> words;

    constexpr bool contains(std::string_view word) const {
        for (const auto w : words) {
            if (w == word) return true;
        }
        return false;
    }
    constexpr std::size_t size() const { return N; }
    constexpr std::string_view operator[](std::size_t i) const { return words[i]; }
    constexpr auto begin() const { return words.begin(); }
    constexpr auto end() const { return words.end(); }
};

template <class... Words>
FixedList(Words...) -> FixedList<sizeof...(Words)>;

} // namespace kobble::content
