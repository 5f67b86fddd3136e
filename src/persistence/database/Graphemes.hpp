#pragma once

#include <string_view>

namespace kobble::persistence::detail {

// User-perceived characters (extended grapheme clusters) in UTF-8 text, counted up to `limit`.
int graphemeCount(std::string_view text, int limit);

} // namespace kobble::persistence::detail
