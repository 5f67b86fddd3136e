#pragma once

#include "content/household/Belonging.hpp"
#include "core/codec/Codec.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::brain {

// The household's belongings, stored as a plain JSON list. An entry this version cannot read (a
// condition a later version added, a damaged value) is set aside as its JSON text and written back
// unchanged after the others, so one bad thing neither makes the household unreadable nor is lost
// by the next save. The brain sees and changes only the entries it read.
struct BelongingList : std::vector<content::Belonging> {
    using std::vector<content::Belonging>::vector;
    BelongingList(std::vector<content::Belonging> things)
        : std::vector<content::Belonging>(std::move(things)) {}

    std::vector<std::string> unread;

    bool operator==(const BelongingList&) const = default;
};

} // namespace kobble::brain

namespace kobble::core {

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<brain::BelongingList> {
    static Json encode(const brain::BelongingList& list);
    static brain::BelongingList decode(const Json& j);
};

} // namespace kobble::core

// Households are hashed from their fields; the set-aside entries count too.
template <>
struct std::hash<kobble::brain::BelongingList> {
    std::size_t operator()(const kobble::brain::BelongingList& list) const;
};
