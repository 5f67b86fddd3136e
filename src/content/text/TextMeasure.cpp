#include "content/text/TextMeasure.hpp"

#include "content/text/CharacterBreaks.hpp"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace kobble::content {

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

std::int64_t graphemeCount(std::string_view utf8) {
    const auto text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    icu::BreakIterator* breaks = characterBreaks();
    if (breaks == nullptr) return text.countChar32();
    breaks->setText(text);
    std::int64_t count = 0;
    for (breaks->first(); breaks->next() != icu::BreakIterator::DONE;)
        ++count;
    return count;
}

std::string firstGraphemes(std::string_view utf8, std::int64_t limit) {
    if (limit <= 0) return {};
    const auto text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    icu::BreakIterator* breaks = characterBreaks();
    int32_t end = text.length();
    if (breaks == nullptr) {
        end = text.moveIndex32(0, static_cast<int32_t>(std::min<std::int64_t>(limit, text.countChar32())));
    } else {
        breaks->setText(text);
        breaks->first();
        std::int64_t taken = 0;
        int32_t at = 0;
        while (taken < limit && (at = breaks->next()) != icu::BreakIterator::DONE) {
            end = at;
            ++taken;
        }
        if (taken < limit) end = text.length();
    }
    if (end >= text.length()) return std::string(utf8);
    std::string out;
    text.tempSubString(0, end).toUTF8String(out);
    return out;
}

std::int64_t scalarCount(std::string_view utf8) {
    // ICU walks UTF-8 with 32-bit offsets, like every other text it takes.
    std::int64_t count = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length; ++count) {
        UChar32 c = 0;
        U8_NEXT(utf8.data(), i, length, c);
    }
    return count;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    std::size_t pos = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, pos)) {
        replaced.append(text, pos, at - pos).append(to);
        pos = at + from.size();
    }
    if (pos == 0) return;
    replaced.append(text, pos);
    text = std::move(replaced);
}

bool isHexColour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

} // namespace kobble::content
