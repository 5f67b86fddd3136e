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

// The same, where canonically equivalent spellings of an id name the same entry. Asked many times
// a second of catalogs of hundreds: the id is made canonical once, and an entry's id only when it
// is not ASCII (ASCII is its own canonical form).
template <class Entries>
const typename Entries::value_type* firstWithCanonicalID(const Entries& entries, std::string_view id) {
    const std::string wanted = canonicalText(id);
    for (const auto& entry : entries) {
        if (entry.id == id || entry.id == wanted) return &entry;
        if (!isASCII(entry.id) && canonicalText(entry.id) == wanted) return &entry;
    }
    return nullptr;
}

} // namespace kobble::content
