#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/lists/ListEntry.hpp"
#include "helpers/lists/ListFormat.hpp"
#include "helpers/lists/ListReaders.hpp"

#include <expected>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::helpers {

// The model behind a list option's editor: the stored text read into entries (unreadable lines
// kept with their problem), typed items checked before they are added, and the text written back
// in the form the helpers read.
struct OptionList {
    ListFormat format = ListFormat::words;
    std::vector<ListEntry> entries; // in text order
    std::vector<std::string> notes; // lines beginning with "#", in text order

    OptionList(std::string_view text, ListFormat format, core::Date now, const core::Calendar& calendar,
               const ListReaders& readers);

    static ListEntry entry(std::string_view line, ListFormat format, core::Date now,
                           const core::Calendar& calendar, const ListReaders& readers);
    // The new entry for a typed item, or why it cannot be added; the list is not changed.
    std::expected<ListEntry, ListProblem> check(const ListInput& input, int limit, core::Date now,
                                                const core::Calendar& calendar,
                                                const ListReaders& readers) const;

    void append(ListEntry entry) { entries.push_back(std::move(entry)); }
    void insert(ListEntry entry, std::ptrdiff_t at);
    // The first entry with the id and where it stood; none when no entry has it.
    std::optional<std::pair<ListEntry, std::size_t>> remove(std::string_view id);

    std::vector<ListEntry> readable() const;
    // Ids of the readable entries beyond the first `limit`.
    std::set<std::string> waiting(int limit) const;
    // Every entry's line, then the notes.
    std::string stored() const;

    static std::string day(core::Date date, const core::Calendar& calendar); // "2026-12-18"
    static std::optional<core::Date> dayDate(std::string_view text, const core::Calendar& calendar);
    // The common ISO currency codes a rate may name, in code order.
    static const std::set<std::string>& currencyCodes();
    // Whether a typed name can be stored; `strict` for names that share a line with an address.
    static bool nameFits(std::string_view name, bool strict);

    bool operator==(const OptionList&) const = default;
};

} // namespace kobble::helpers
