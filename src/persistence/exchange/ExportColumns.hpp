#pragma once

#include <string_view>

namespace kobble::persistence::detail {

// Whether a column of a household table holds JSON text (records and lists), which the export
// nests as a value; every other text is written as a string.
bool holdsJson(std::string_view table, std::string_view column);

} // namespace kobble::persistence::detail
