/*
 * Strips white space from both ends of a text by decoding it to code points, narrowing a range and
 * encoding that range again.
 */
#include "deliveries/text/Trim.hpp"

#include "content/text/Scalars.hpp"

#include <unicode/uchar.h>
#include <vector>

namespace kobble::deliveries {

std::string trimmed(std::string_view text) {
    std::vector<UChar32> kept;
    content::scalars::forEach(text, [&](UChar32 c) { kept.push_back(c); });
    const auto blank = [](UChar32 c) { return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0; };
    std::size_t first = 0, last = kept.size();
    while (first < last && blank(kept[first]))
        ++first;
    // Stopping at `first` lets a text of nothing but blanks end as an empty range.
    while (last > first && blank(kept[last - 1]))
        --last;
    std::string out;
    for (std::size_t i = first; i < last; ++i)
        content::scalars::append(out, kept[i]);
    return out;
}

} // namespace kobble::deliveries
