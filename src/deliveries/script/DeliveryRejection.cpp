/*
 * Renders a rejection twice: `code` for programs and `description` for people. Both switch on
 * `which` and read just the payload that belongs to that case, so a new case needs a branch in
 * each.
 */
#include "deliveries/script/DeliveryRejection.hpp"

#include <charconv>
#include <string_view>

namespace kobble::deliveries {
namespace {

// The shortest decimal that reads back to the same double, whole values with ".0" (46.0, 45.5).
std::string secondsText(double seconds) {
    // The shortest form of a double needs at most 24 characters, so 32 always fit. `to_chars`
    // writes no terminating zero, hence the length taken from `written.ptr`.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    std::string text(buffer, written.ptr);
    // 46 prints as "46" and gains ".0"; 45.5, 1e+20, inf and nan each contain a searched character
    // and stay as they are.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

} // namespace

std::string DeliveryRejection::code() const {
    switch (which) {
    case Case::unknown:
        return "unknown";
    case Case::badValue:
        return "badValue";
    case Case::beats:
        return "beats";
    case Case::words:
        return "words";
    case Case::text:
        return "text." + std::string(DeliveryText::name(problem));
    case Case::tooLong:
        return "tooLong";
    case Case::tooLarge:
        return "tooLarge";
    case Case::malformed:
        return "malformed";
    case Case::notCanonical:
        return "notCanonical";
    case Case::version:
        return "version";
    case Case::petName:
        return "petName";
    }
    // Reached only if `which` holds a value outside its enumerators.
    return "malformed";
}

std::string DeliveryRejection::description() const {
    switch (which) {
    case Case::unknown:
        return "unknown " + what;
    case Case::badValue:
        return "bad " + what;
    case Case::beats:
        return std::to_string(number) + " beats";
    case Case::words:
        return std::to_string(number) + " characters of words";
    case Case::text:
        // `number` counts from 0 and the text from 1, so a stored 1 reads "beat 2".
        return "beat " + std::to_string(number + 1) + ": " + std::string(DeliveryText::name(problem));
    case Case::tooLong:
        return "runs " + secondsText(seconds) + " s";
    case Case::tooLarge:
        return "too large";
    case Case::malformed:
        return "malformed";
    case Case::notCanonical:
        return "not in canonical form";
    case Case::version:
        return "unknown version";
    case Case::petName:
        return "pet name";
    }
    return "malformed";
}

} // namespace kobble::deliveries
