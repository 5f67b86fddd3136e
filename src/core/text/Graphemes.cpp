#include "core/text/Graphemes.hpp"

#include "core/text/CharacterBreaks.hpp"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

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

// Where each character of the UTF-8 text ends, in bytes, up to `limit + 1` of them.
std::vector<std::size_t> characterEnds(std::string_view utf8, std::size_t limit) {
    std::vector<std::size_t> ends;
    icu::BreakIterator* breaks = characterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    UText* text = breaks ? utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status) : nullptr;
    if (breaks != nullptr && U_SUCCESS(status)) breaks->setText(text, status);
    if (breaks != nullptr && U_SUCCESS(status)) {
        // Over UTF-8 the iterator's positions are byte offsets.
        breaks->first();
        for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE && ends.size() <= limit; end = breaks->next())
            ends.push_back(static_cast<std::size_t>(end));
        breaks->setText(icu::UnicodeString());
    } else {
        // Without a segmenter each code point is a character, as the counts above fall back to.
        const auto length = static_cast<int32_t>(utf8.size());
        for (int32_t i = 0; i < length && ends.size() <= limit;) {
            UChar32 ignored = 0;
            U8_NEXT(utf8.data(), i, length, ignored);
            ends.push_back(static_cast<std::size_t>(i));
        }
    }
    utext_close(text);
    return ends;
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

GraphemeSplit splitGraphemes(std::string_view utf8, std::size_t limit) {
    GraphemeSplit split;
    std::size_t begin = 0;
    for (const std::size_t end : characterEnds(utf8, limit)) {
        if (split.characters.size() == limit) {
            split.cut = true;
            break;
        }
        split.characters.push_back(utf8.substr(begin, end - begin));
        begin = end;
    }
    return split;
}

} // namespace kobble::core
