#pragma once

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace kobble::core {

// This thread's break iterator over user-perceived characters in the root locale, or null when
// ICU can't make one. It is shared by every caller on the thread, so set its text before each use;
// the cuts of `Graphemes.hpp` walk it.
icu::BreakIterator* characterBreaks();

} // namespace kobble::core
