#pragma once

#include "core/time/Date.hpp"
#include "helpers/lists/ListFormat.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// One item of an option list, readable or not; `line` is the item exactly as stored.
struct ListEntry {
    std::string id; // two readable entries of a list never share it
    std::string line;
    std::optional<std::string> name;
    std::string value; // what the list shows
    std::optional<core::Date> date;
    std::optional<int> minuteOfDay;
    std::optional<ListProblem> problem;

    bool isReadable() const { return !problem; }
    bool operator==(const ListEntry&) const = default;
};

// What the user typed for a new item.
struct ListInput {
    std::string name;
    std::string value; // the address, link, flight number, keyword or first currency
    std::string other; // the second currency
    std::optional<core::Date> date;
    std::optional<int> minuteOfDay;
    bool operator==(const ListInput&) const = default;
};

} // namespace kobble::helpers
