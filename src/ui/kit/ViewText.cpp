/*
 * Turns the values a view passes for a text's placeholders into strings, testing each for a whole
 * number and then asking how the text uses its name.
 */
#include "ui/kit/ViewText.hpp"

#include "content/text/Localization.hpp"
#include "content/text/Translations.hpp"

#include <QMetaType>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace kobble::ui {
namespace {

// The whole number a view's value holds; none for text, fractions and what is out of range.
std::optional<std::int64_t> wholeNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: return value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Up to 9e15 a double holds whole numbers exactly (the limit is 2^53, about 9.007e15), so
        // the cast loses nothing. 3.0 passes as 3; 2.5, infinity and NaN do not.
        if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) > 9e15) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    default: return std::nullopt;
    }
}

} // namespace

content::TextValues viewValues(std::string_view english, const QVariantMap& values) {
    content::TextValues filled;
    for (auto value = values.begin(); value != values.end(); ++value) {
        const std::string name = value.key().toStdString();
        const auto number = wholeNumber(value.value());
        const bool counted = content::Translations::countsInPlural(english, name);
        // 1200 goes through LN, unless a plural block reads this name: then it stays the bare
        // digits.
        filled[name] = number && !counted ? content::LN(*number) : value.value().toString().toStdString();
    }
    return filled;
}

} // namespace kobble::ui
