#pragma once

#include "brain/life/fame/ShowLog.hpp"

#include <cstddef>

namespace kobble::brain::group {

inline constexpr std::size_t maxShowRecords = 40;

// Drops the oldest records beyond the newest 40.
void keepNewestShows(ShowLog& log);

} // namespace kobble::brain::group
