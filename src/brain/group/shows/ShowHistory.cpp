/*
 * Caps the show log in place, erasing from the front.
 */
#include "brain/group/shows/ShowHistory.hpp"

#include <cstddef>

namespace kobble::brain::group {

void keepNewestShows(ShowLog& log) {
    // The size check keeps the end iterator from falling before begin().
    if (log.records.size() > maxShowRecords)
        log.records.erase(log.records.begin(), log.records.end() - static_cast<std::ptrdiff_t>(maxShowRecords));
}

} // namespace kobble::brain::group
