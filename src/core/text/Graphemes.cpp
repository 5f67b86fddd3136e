#include "core/text/Graphemes.hpp"

#include "core/text/CharacterBreaks.hpp"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kobble::core {
namespace {

icu::UnicodeString decoded(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

// Where the first `limit` characters of `text` end, in UTF-16 units.
int32_t endOfFirst(const icu::UnicodeString& text, std::int64_t limit) {
    icu::BreakIterator* breaks = characterBreaks();
    if (breaks == nullptr)
        return text.moveIndex32(0, static_cast<int32_t>(std::min<std::int64_t>(limit, text.countChar32())));
    breaks->setText(text);
    int32_t end = breaks->first();
    for (std::int64_t taken = 0; taken < limit; ++taken) {
        const int32_t next = breaks->next();
        if (next == icu::BreakIterator::DONE) break;
        end = next;
    }
    // The iterator is shared by the thread; it must not keep the text.
    breaks->setText(icu::UnicodeString());
    return end;
}

} // namespace

// A break iterator is costly to make and not safe to share, so each thread keeps one.
icu::BreakIterator* characterBreaks() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return breaks.get();
}

std::int64_t graphemeCount(std::string_view utf8, std::int64_t limit) {
    const icu::UnicodeString text = decoded(utf8);
    icu::BreakIterator* breaks = characterBreaks();
    if (breaks == nullptr) return std::min<std::int64_t>(text.countChar32(), limit);
    breaks->setText(text);
    std::int64_t count = 0;
    for (breaks->first(); count < limit && breaks->next() != icu::BreakIterator::DONE;)
        ++count;
    breaks->setText(icu::UnicodeString());
    return count;
}

std::string firstGraphemes(std::string_view utf8, std::int64_t limit) {
    if (limit <= 0) return {};
    const icu::UnicodeString text = decoded(utf8);
    const int32_t end = endOfFirst(text, limit);
    if (end >= text.length()) return std::string(utf8);
    std::string out;
    text.tempSubString(0, end).toUTF8String(out);
    return out;
}

} // namespace kobble::core
