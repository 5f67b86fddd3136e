/*
 * Both readers drop one leading plus, let `from_chars` parse, and accept the result only if it
 * used up the whole text. They part on numbers that do not fit: the decimal reader gives zero or
 * an infinity, the whole-number reader gives none.
 */
#include "helpers/options/DecimalText.hpp"

#include <charconv>
#include <limits>
#include <system_error>

namespace kobble::helpers {

std::optional<double> decimalNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    // `from_chars` takes a leading minus but no plus, hence the removal above; "" and "++2" read
    // as none.
    if (text.empty() || text.starts_with('+')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the range error, so "1e999x" is no number rather than an infinity.
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; only a huge magnitude matters, tiny ones are 0.
        const auto exponent = text.find_first_of("eE");
        // A minus right after the exponent letter marks a number too small to hold: "1e-999" gives
        // 0, while "1e999" gives infinity and "-1e999" negative infinity.
        const bool tiny =
            exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
        if (tiny) return 0.0;
        return text.starts_with('-') ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    }
    if (error != std::errc{}) return std::nullopt;
    return value;
}

std::optional<long long> wholeNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.starts_with('+')) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5" stops at the point and is refused, and a number too large for `long long` is refused
    // rather than capped.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace kobble::helpers
