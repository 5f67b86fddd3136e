/*
 * Builds two kinds of daily alert from the exchange rates in the context's snapshot: a summary of
 * the chosen pairs, and a notice when a pair has moved far enough since the previous rates. Both
 * take their pairs from the same option, capped to the same number, and get values and wording
 * from RateTexts. Each rule remembers the day key of its last alert and sets it once it has
 * something to tell, so an evaluation that finds nothing leaves the rest of the day open.
 */
#include "helpers/rules/travel/RatesRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/DecimalText.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/travel/RateTexts.hpp"

#include <cmath>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::helpers {

namespace {

constexpr double kRatesValid = 21'600;

std::vector<HelperInputs::CurrencyPair> shownPairs(const HelperContext& context) {
    auto pairs = HelperInputs::ratePairs(context.options.string("pairs"));
    if (pairs.size() > RateTexts::pairsShown) pairs.resize(RateTexts::pairsShown);
    return pairs;
}

// The separator goes in front of a text once something has been written, so an empty list gives an
// empty string and a single text stands alone.
std::string dotJoined(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& t : texts) text += (text.empty() ? "" : " · ") + t;
    return text;
}

} // namespace

std::vector<HelperAlert> RatesRule::evaluate(const HelperContext& context) {
    const std::string today = context.dayKey();
    if (firedDay_ == today) return {};
    // From the chosen minute on, any later evaluation of the day qualifies, so a user who is away
    // at that time still gets the summary on returning.
    if (context.minuteOfDay() < HelperOptions::parseTime(context.options.string("at"))) return {};
    if (!context.active(120)) return {};
    const auto& rates = context.snapshot.rates;
    if (!rates) return {};

    std::vector<std::string> lines;
    std::optional<double> firstChange;
    for (const auto& pair : shownPairs(context)) {
        const auto now = RateTexts::value(pair, rates->base, rates->rates);
        if (!now) continue;
        // No line has been written yet, so this is the first pair that has a current rate, which
        // need not be the first one chosen. Its change belongs to the line that becomes the card's
        // title.
        if (lines.empty() && rates->previous) {
            if (const auto before = RateTexts::value(pair, rates->base, *rates->previous))
                firstChange = *before > 0 ? (*now - *before) / *before * 100 : 0;
        }
        lines.push_back(RateTexts::pairLine(pair, *now, context.locale));
    }
    if (lines.empty()) return {};
    // Marked after the checks above, so missing rates or an inactive user do not use up the day.
    firedDay_ = today;

    TextMap params{{"rate", lines.front()}};
    if (firstChange) params["change"] = RateTexts::changeText(*firstChange, context.locale);
    CardContent card = context.card(params);
    card.title = lines.front();
    // The front line is already the title; the body lists what is left, which may be nothing.
    const std::vector<std::string> others(lines.begin() + 1, lines.end());
    if (firstChange) {
        card.body = content::L("{change}% since yesterday", params);
        if (!others.empty()) card.body += " · " + dotJoined(others);
    } else {
        card.body = dotJoined(others);
    }
    return {context.alert("rates-" + today, Urgency::low, std::move(params), kRatesValid, std::move(card))};
}

// Keeps digits of any script, turned into ASCII, and full stops, and drops every other character,
// so "1.5 %" is read as 1.5. The text is walked by code point because some digits take two UTF-16
// units.
double RateWatchRule::threshold(std::string_view text) {
    const auto whole = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::string kept;
    for (std::int32_t i = 0; i < whole.length(); i = whole.moveIndex32(i, 1)) {
        const UChar32 c = whole.char32At(i);
        if (c == '.') {
            kept.push_back('.');
        } else if (u_isdigit(c)) {
            kept.push_back(static_cast<char>('0' + u_charDigitValue(c)));
        }
    }
    const auto read = decimalNumber(kept);
    return read && std::isfinite(*read) ? *read : 2;
}

std::vector<HelperAlert> RateWatchRule::evaluate(const HelperContext& context) {
    const std::string today = context.dayKey();
    if (firedDay_ == today) return {};
    const auto& rates = context.snapshot.rates;
    if (!context.active(120) || !rates || !rates->previous) return {};
    const double limit = threshold(context.options.string("move"));

    struct Moved {
        std::string name;
        std::string line;
        double change;
    };
    std::vector<Moved> moved;
    for (const auto& pair : shownPairs(context)) {
        const auto now = RateTexts::value(pair, rates->base, rates->rates);
        const auto before = RateTexts::value(pair, rates->base, *rates->previous);
        // The earlier value is the divisor of the percentage, so a pair without a positive one is
        // left out.
        if (!now || !before || !(*before > 0)) continue;
        const double change = (*now - *before) / *before * 100;
        // The size of the move counts, not its direction, and the limit itself is enough: from
        // 1.00 to 0.97 is -3 %, which passes a limit of 2.
        if (std::abs(change) >= limit)
            moved.push_back({pair.first + " → " + pair.second, RateTexts::pairLine(pair, *now, context.locale), change});
    }
    if (moved.empty()) return {};
    // Points into the vector, which must not grow from here on. The comparison below is strict, so
    // of two equal moves the pair listed earlier wins.
    const Moved* top = &moved.front();
    for (const Moved& m : moved)
        if (std::abs(m.change) > std::abs(top->change)) top = &m;
    // A day without a large enough move stays unmarked, so rates that arrive later can still raise
    // the alert.
    firedDay_ = today;

    TextMap params{{"pair", top->name}, {"rate", top->line}, {"change", RateTexts::changeText(top->change, context.locale)}};
    CardContent card = context.card(params);
    std::vector<std::string> others;
    for (const Moved& m : moved)
        if (m.name != top->name) others.push_back(m.name);
    if (!others.empty()) card.body += " · " + dotJoined(others);
    return {context.alert("ratewatch-" + today, Urgency::low, std::move(params), kRatesValid, std::move(card))};
}

} // namespace kobble::helpers
