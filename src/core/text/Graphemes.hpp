#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace kobble::core {

// Names, labels and titles are counted and cut in user-perceived characters (extended grapheme
// clusters): a letter with its combining marks, a flag or an emoji with a skin tone counts 1.
// Ill-formed UTF-8 is read as the replacement characters it decodes to.

// The characters of the text, counted up to `limit` (a long text is not walked past it).
std::int64_t graphemeCount(std::string_view utf8,
                           std::int64_t limit = std::numeric_limits<std::int64_t>::max());
// The first `limit` characters, never splitting one; the text as it stands when it is no longer.
std::string firstGraphemes(std::string_view utf8, std::int64_t limit);

// This thread's break iterator over user-perceived characters in the root locale, or null when
// ICU can't make one. It is shared by every caller on the thread, so set its text before each use.
icu::BreakIterator* characterBreaks();

} // namespace kobble::core
