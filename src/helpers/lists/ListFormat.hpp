#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::helpers {

// The kinds of list a helper option holds, one item per line (keywords: also per comma).
// `times`: times of day, as "07:30", kept like words.
enum class ListFormat { sites, feeds, links, countdowns, checkins, rates, flights, words, times };

// Whether the editor offers a name field for an item.
bool hasName(ListFormat format);
// How many readable items the list may hold.
int limit(ListFormat format);

// Why a line or a typed item is refused; the editor picks its message by the case.
enum class ListProblemKind {
    empty,
    notAnAddress,
    needsPort,
    badPort,
    plainHTTP,
    needsChannelID,
    badName,
    duplicate,
    full,
    noDate,
    pastDate,
    noTime,
    badFlightNumber,
    badCurrency,
    sameCurrency,
    badWord,
    unreadable,
};

struct [[nodiscard]] ListProblem {
    ListProblemKind kind = ListProblemKind::unreadable;
    int limit = 0; // the list's limit, for `full` only
    bool operator==(const ListProblem&) const = default;
};

} // namespace kobble::helpers

template <>
struct kobble::core::EnumIds<kobble::helpers::ListFormat> {
    static constexpr std::array<std::string_view, 9> ids{"sites", "feeds",   "links", "countdowns", "checkins",
                                                         "rates", "flights", "words", "times"};
};
