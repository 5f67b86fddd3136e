#pragma once

#include "content/text/CanonicalText.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Where each id of a list of entries first appears, by the id's canonical form: the same answers
// as `firstWithCanonicalID` without scanning the entries, for lists asked many times a second.
// Holds positions: it answers for the list it was made from as long as that list is unchanged.
class CanonicalIndex {
public:
    CanonicalIndex() = default;
    template <class Entries>
    explicit CanonicalIndex(const Entries& entries) {
        for (std::size_t at = 0; at < entries.size(); ++at) positions_.try_emplace(canonicalText(entries[at].id), at);
    }

    template <class Entries>
    const typename Entries::value_type* find(const Entries& entries, std::string_view id) const {
        const auto found = positions_.find(canonicalText(id));
        return found == positions_.end() || found->second >= entries.size() ? nullptr : &entries[found->second];
    }

private:
    std::unordered_map<std::string, std::size_t> positions_;
};

} // namespace kobble::content
