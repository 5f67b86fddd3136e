/*
 * Decodes a UTF-8 line into ICU's UTF-16 string and reads it one code point at a time. Indexes
 * count UTF-16 units, so they move with moveIndex32, which steps over a surrogate pair as a whole.
 */
#include "audio/pets/TalkText.hpp"

#include "core/text/Graphemes.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::audio::talktext {

namespace {

icu::UnicodeString decode(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

} // namespace

std::vector<int> wordLengths(std::string_view utf8) {
    const icu::UnicodeString text = decode(utf8);
    std::vector<int> lengths;
    int32_t i = 0;
    while (i < text.length()) {
        while (i < text.length() && u_isUWhiteSpace(text.char32At(i)))
            i = text.moveIndex32(i, 1);
        const int32_t start = i;
        while (i < text.length() && !u_isUWhiteSpace(text.char32At(i)))
            i = text.moveIndex32(i, 1);
        // After trailing white space nothing is left to scan and start equals i, so no empty word
        // is added.
        if (i > start) {
            std::string word;
            text.tempSubStringBetween(start, i).toUTF8String(word);
            lengths.push_back(static_cast<int>(core::graphemeCount(word)));
        }
    }
    return lengths;
}

std::u32string lowerCodePointsWithoutSpace(std::string_view utf8) {
    icu::UnicodeString text = decode(utf8);
    text.toLower(icu::Locale::getRoot());
    std::u32string out;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!u_isUWhiteSpace(c)) out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

char32_t lastAfterTrim(std::string_view utf8) {
    const icu::UnicodeString text = decode(utf8);
    for (int32_t end = text.length(); end > 0;) {
        // `end` is one past the character, so it steps back before reading.
        end = text.moveIndex32(end, -1);
        const UChar32 c = text.char32At(end);
        if (!u_isUWhiteSpace(c)) return static_cast<char32_t>(c);
    }
    return 0;
}

} // namespace kobble::audio::talktext
