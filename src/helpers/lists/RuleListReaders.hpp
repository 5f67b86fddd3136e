#pragma once

#include "helpers/lists/ListReaders.hpp"

namespace kobble::helpers {

// The countdown, check-in, rate and flight lists read with their helpers' own readers, so the
// editor keeps only what the rules will count down to and ask about and what the sources will
// poll. The web formats' readers (sites, feeds) come from the platform, which parses addresses.
ListReaders ruleListReaders();

} // namespace kobble::helpers
