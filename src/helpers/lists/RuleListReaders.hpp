#pragma once

#include "helpers/lists/ListReaders.hpp"

namespace kobble::helpers {

// The countdown and check-in lists read with their rules' own readers, so the editor keeps only
// what the rules will count down to and ask about. The other formats' readers are left empty.
ListReaders ruleListReaders();

} // namespace kobble::helpers
