/*
 * Each call takes a fresh snapshot from Localizer, so a replaced language takes effect from the
 * next call; texts pets say go through the pets' table, while numbers follow the application's
 * language.
 */
#include "content/text/Localization.hpp"

#include "content/text/Localizer.hpp"

namespace kobble::content {

std::string L(std::string_view key, const TextValues& values) {
    return Localizer::current()->format(key, values);
}

std::string LP(std::string_view key, const TextValues& values) {
    return Localizer::zida()->format(key, values);
}

std::string LN(std::int64_t number) {
    return Translations::number(number, Localizer::current()->language);
}

std::string LN(double number, int fractionDigits) {
    return Translations::decimal(number, fractionDigits, Localizer::current()->language);
}

} // namespace kobble::content
