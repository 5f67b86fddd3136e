#pragma once

#include "content/text/CanonicalText.hpp"

#include <string_view>

namespace kobble::content {

// Catalog lookups scan in file order and answer the first entry whose id matches exactly.
template <class Entries>
const typename Entries::value_type* firstWithID(const Entries& entries, std::string_view id) {
    for (const auto& entry : entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// The same, where canonically equivalent spellings of an id name the same entry.
template <class Entries>
const typename Entries::value_type* firstWithCanonicalID(const Entries& entries, std::string_view id) {
    for (const auto& entry : entries) {
        if (canonicallyEqual(entry.id, id)) return &entry;
    }
    return nullptr;
}

} // namespace kobble::content
