#pragma once

#include "core/codec/Record.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Equality of the friends records that carry names: field by field from each record's list, texts
// equal when they are canonically equivalent (a precomposed "é" and "e" with a combining accent
// are the same name), everything else exactly, lists element by element in order. Records whose
// texts are tokens or sealed bytes (an envelope, a pulse, an invite code) compare them exactly.
namespace kobble::protocol::records {

bool sameText(std::string_view a, std::string_view b);

template <class T>
bool sameValue(const T& a, const T& b);

inline bool sameValue(const std::string& a, const std::string& b) {
    return sameText(a, b);
}

template <class T>
bool sameValue(const std::optional<T>& a, const std::optional<T>& b) {
    return a.has_value() == b.has_value() && (!a || sameValue(*a, *b));
}

template <class T>
bool sameValue(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameValue(a[i], b[i])) return false;
    return true;
}

template <class T, std::size_t... I>
bool sameFields(const T& a, const T& b, std::index_sequence<I...>) {
    return (sameValue(a.*(core::fieldAt<T, I>.member), b.*(core::fieldAt<T, I>.member)) && ...);
}

// A nested record compares as its own `operator==` says.
template <class T>
bool sameValue(const T& a, const T& b) {
    return a == b;
}

// What a record's `operator==` answers.
template <class T>
bool sameRecord(const T& a, const T& b) {
    return sameFields(a, b, core::FieldIndices<T>{});
}

} // namespace kobble::protocol::records
