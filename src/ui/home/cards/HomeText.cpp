#include "ui/home/cards/HomeText.hpp"

#include "content/text/Localizer.hpp"

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace kobble::ui {

std::string capitalisedFirst(const std::string& text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    if (unicode.isEmpty()) return text;
    const int32_t end = unicode.moveIndex32(0, 1);
    icu::UnicodeString first = unicode.tempSubString(0, end);
    first.toUpper();
    std::string out;
    return first.append(unicode.tempSubString(end)).toUTF8String(out);
}

std::string listed(const std::vector<std::string>& items) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> format(
        icu::ListFormatter::createInstance(icu::Locale(content::Localizer::current()->language.c_str()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    std::vector<icu::UnicodeString> texts;
    for (const auto& item : items) texts.push_back(icu::UnicodeString::fromUTF8(item));
    icu::UnicodeString joined;
    if (format) format->format(texts.data(), static_cast<int32_t>(texts.size()), joined, status);
    if (!format || U_FAILURE(status)) {
        std::string plain;
        for (const auto& item : items) plain += (plain.empty() ? "" : ", ") + item;
        return plain;
    }
    std::string out;
    return joined.toUTF8String(out);
}

} // namespace kobble::ui
