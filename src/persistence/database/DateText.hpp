#pragma once

#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::persistence {

// Dates in columns: UTC "yyyy-MM-dd HH:mm:ss.SSS", which sorts in time order. The stored form
// keeps milliseconds: a date is rounded to the nearest one, halves away from zero.

// None for a date that is not storable (core::isStorable).
std::optional<std::string> formatDateText(core::Date date);
// Reads the written form, and the same without its fraction; none for anything else.
std::optional<core::Date> parseDateText(std::string_view text);

} // namespace kobble::persistence
