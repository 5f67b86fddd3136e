/*
 * Folds a value into one running seed, so that a record's hash follows from its field list.
 * hashValue starts the seed at 0 and passes it to hashInto, which resolves to a container overload
 * or to the general one; for a record, the general one calls hashInto again on each field, down to
 * plain values that end in hashCombine. The seed is shared by reference through all of this, so
 * the order of the calls is part of the result.
 */
#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Hashing of records from their field list: all fields in order, variants by case index then
// payload.
namespace kobble::core {

// The shifts mix in the old seed, so order counts. From seed 0, a value of 0 gives the constant
// itself, so a leading zero still leaves a mark.
inline void hashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Every overload is declared before any is defined, so nested containers find each other.
template <class T>
void hashInto(std::size_t& seed, const T& value);
template <class T>
void hashInto(std::size_t& seed, const std::optional<T>& value);
template <class T>
void hashInto(std::size_t& seed, const std::vector<T>& values);
template <class T>
void hashInto(std::size_t& seed, const std::set<T>& values);
template <class K, class V>
void hashInto(std::size_t& seed, const std::map<K, V>& values);

template <class T>
void hashInto(std::size_t& seed, const std::optional<T>& value) {
    hashCombine(seed, value.has_value());
    if (value) hashInto(seed, *value);
}

template <class T>
void hashInto(std::size_t& seed, const std::vector<T>& values) {
    // The size keeps neighbouring lists apart: [1] then [2] feeds 1, 1, 1, 2, while [1, 2] then []
    // feeds 2, 1, 2, 0.
    hashCombine(seed, values.size());
    for (const auto& v : values) hashInto(seed, v);
}

// Matches only sets with the default comparator; iteration is sorted, so insertion order does not
// affect the hash.
template <class T>
void hashInto(std::size_t& seed, const std::set<T>& values) {
    hashCombine(seed, values.size());
    for (const auto& v : values) hashInto(seed, v);
}

template <class K, class V>
void hashInto(std::size_t& seed, const std::map<K, V>& values) {
    hashCombine(seed, values.size());
    for (const auto& [k, v] : values) {
        hashInto(seed, k);
        hashInto(seed, v);
    }
}

template <class T, std::size_t... I>
void hashFields(std::size_t& seed, const T& record, std::index_sequence<I...>) {
    (hashInto(seed, record.*(fieldAt<T, I>.member)), ...);
}

template <class T>
void hashInto(std::size_t& seed, const T& value) {
    if constexpr (TaggedVariant<T>) {
        hashCombine(seed, value.index());
        // std::visit throws std::bad_variant_access for a variant left valueless by an exception.
        std::visit([&](const auto& c) { hashInto(seed, c); }, value.asVariant());
    } else if constexpr (Record<T>) {
        hashFields(seed, value, FieldIndices<T>{});
    } else if constexpr (ClosedEnum<T>) {
        hashCombine(seed, std::hash<std::string_view>{}(enumId(value)));
    } else if constexpr (std::is_same_v<T, Date>) {
        hashCombine(seed, std::hash<double>{}(value.secondsSince1970));
    } else {
        hashCombine(seed, std::hash<T>{}(value));
    }
}

template <class T>
std::size_t hashValue(const T& value) {
    std::size_t seed = 0;
    hashInto(seed, value);
    return seed;
}

// For records used as keys of unordered containers.
struct RecordHasher {
    template <class T>
    std::size_t operator()(const T& value) const {
        return hashValue(value);
    }
};

} // namespace kobble::core
