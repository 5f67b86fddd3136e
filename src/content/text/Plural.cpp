/*
 * Picks a plural category from the language code's base part and the number's value or last
 * digits; a language without a branch of its own gets the English rule.
 */
#include "content/text/Plural.hpp"

namespace kobble::content {

std::string_view Plural::category(std::int64_t number, std::string_view language) {
    // With no hyphen `find` gives npos and the whole code is kept; "pt-BR" becomes "pt".
    std::string_view base = language.substr(0, language.find('-'));
    if (base.empty()) base = "en";
    // Remainders truncate, so they keep the sign of the number.
    const std::int64_t mod10 = number % 10;
    const std::int64_t mod100 = number % 100;

    if (base == "ja" || base == "ko" || base == "zh") return "other";
    if (base == "fr" || base == "pt" || base == "hi" || base == "ak" || base == "pcm")
        return number == 0 || number == 1 ? "one" : "other";
    if (base == "ru") {
        // 21 is "one" and 22 is "few", but 11 and 12 fall through to "many".
        if (mod10 == 1 && mod100 != 11) return "one";
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return "few";
        return "many";
    }
    if (base == "ar") {
        if (number == 0) return "zero";
        if (number == 1) return "one";
        if (number == 2) return "two";
        if (mod100 >= 3 && mod100 <= 10) return "few";
        if (mod100 >= 11 && mod100 <= 99) return "many";
        return "other";
    }
    return number == 1 ? "one" : "other";
}

} // namespace kobble::content
