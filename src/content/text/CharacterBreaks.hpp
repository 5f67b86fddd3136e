#pragma once

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace kobble::content {

// This thread's break iterator over user-perceived characters in the root locale, or null when
// ICU can't make one. It is shared by every caller on the thread, so set its text before each use.
icu::BreakIterator* characterBreaks();

} // namespace kobble::content
