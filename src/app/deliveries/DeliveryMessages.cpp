/*
 * Turns a rejected delivery script into one localized sentence for the user. Problems in the
 * wording of a line go on to a helper that names the line, and the rest are answered directly. The
 * limits quoted come from the catalog values passed in, so they follow the catalog without a
 * change here.
 */
#include "app/deliveries/DeliveryMessages.hpp"

#include "content/text/Localization.hpp"

#include <cmath>

namespace kobble::app {
namespace {

using Case = deliveries::DeliveryRejection::Case;
using Problem = deliveries::DeliveryText::Problem;

// The line number arrives ready to show, already counted from 1. Each placeholder in braces is
// filled by the argument of the same name, so rename the two together.
std::string lineMessage(Problem problem, const std::string& line,
                        const content::DeliveryCatalog::Limits& limits) {
    switch (problem) {
    case Problem::tooLong:
        return content::L("Line {n} is longer than {maxLine} characters.",
                          {{"n", line}, {"maxLine", content::LN(limits.maxLine)}});
    case Problem::notClean:
        return content::L("Line {n} has hidden characters.", {{"n", line}});
    case Problem::tooManyEmoji:
        return content::L("Line {n} has too many emoji ({maxEmoji} at most).",
                          {{"n", line}, {"maxEmoji", content::LN(limits.maxEmoji)}});
    case Problem::repeated:
        return content::L("Line {n} repeats a letter or a mark too many times.", {{"n", line}});
    case Problem::tooManyDigits:
        return content::L("Line {n} has too many digits ({maxDigits} at most).",
                          {{"n", line}, {"maxDigits", content::LN(limits.maxDigits)}});
    case Problem::contact:
        return content::L("Line {n} looks like a link, an email, a phone number or a way to chat somewhere "
                          "else. Try other words.",
                          {{"n", line}});
    case Problem::blocked:
        return content::L("Line {n} has words Kobble doesn't carry between people. Try other words.",
                          {{"n", line}});
    // An empty line and one without letters have the same remedy, so both leave the switch for the
    // sentence after it.
    case Problem::empty:
    case Problem::noLetters:
        break;
    }
    return content::L("Line {n} needs some words.", {{"n", line}});
}

} // namespace

std::string deliveryMessage(const deliveries::DeliveryRejection& rejection,
                            const content::DeliveryCatalog::Limits& limits) {
    switch (rejection.which) {
    case Case::beats:
        // The number chooses the sentence here: 0 asks for a first step, and anything else states
        // the allowed range.
        if (rejection.number == 0) return content::L("Add a step first.");
        return content::L("A delivery has 1 to {maxBeats} steps.",
                          {{"maxBeats", content::LN(limits.maxBeats)}});
    case Case::words:
        return content::L("That is more than {maxWords} characters of words in all.",
                          {{"maxWords", content::LN(limits.maxWords)}});
    case Case::tooLong:
        // The fraction is cut off rather than rounded, so the text never promises more than the
        // limit: 45.5 would read as 45 seconds.
        return content::L(
            "That would run longer than {maxSeconds} seconds.",
            {{"maxSeconds", content::LN(static_cast<std::int64_t>(std::trunc(limits.maxSeconds)))}});
    case Case::text:
        return lineMessage(rejection.problem, std::to_string(rejection.number + 1), limits);
    case Case::petName:
        return content::L("This pet's name can't go in a delivery.");
    // These share the general sentence at the end, which names no cause.
    case Case::unknown:
    case Case::badValue:
    case Case::tooLarge:
    case Case::malformed:
    case Case::notCanonical:
    case Case::version:
        break;
    }
    return content::L("Something in that delivery isn't available.");
}

} // namespace kobble::app
