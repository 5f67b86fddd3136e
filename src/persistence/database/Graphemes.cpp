#include "persistence/database/Graphemes.hpp"

#include "content/text/CharacterBreaks.hpp"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace kobble::persistence::detail {

int graphemeCount(std::string_view text, int limit) {
    const auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::BreakIterator* breaks = content::characterBreaks();
    if (breaks == nullptr) return std::min(unicode.countChar32(), limit);
    breaks->setText(unicode);
    int count = 0;
    for (breaks->first(); count < limit && breaks->next() != icu::BreakIterator::DONE;) ++count;
    // The iterator is shared by the thread; it must not keep the text.
    breaks->setText(icu::UnicodeString());
    return count;
}

} // namespace kobble::persistence::detail
