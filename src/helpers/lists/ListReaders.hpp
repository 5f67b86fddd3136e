#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/lists/ListFormat.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kobble::helpers {

// One stored line as the list's own readers see it: what the list shows and keys it by.
struct ReadLine {
    std::string id;
    std::optional<std::string> name;
    std::string value;
    std::optional<core::Date> date;
    std::optional<int> minuteOfDay;
};

// How a line of a list reads, or why it does not.
using LineReading = std::variant<ReadLine, ListProblemKind>;
using LineReader =
    std::function<LineReading(std::string_view line, core::Date now, const core::Calendar& calendar)>;

// The readers of the formats whose text another part of the program reads first (the site
// checks, followed feeds, countdowns, check-ins, rates and flights). The list asks each the way
// the part that uses the text reads it, so the editor never accepts what the helper skips. A
// format without its reader reads no line and refuses every typed item as unreadable.
struct ListReaders {
    LineReader sites;
    LineReader feeds;
    LineReader countdowns;
    LineReader checkins;
    LineReader rates;
    LineReader flights;

    const LineReader& of(ListFormat format) const;
};

} // namespace kobble::helpers
