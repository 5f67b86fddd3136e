// A typed quick reminder: the application's language code on the first line, the phrase after it.

#include "FuzzCheck.hpp"
#include "helpers/phrases/ReminderPhrase.hpp"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    static const core::Calendar calendar = *core::Calendar::inTimeZone("Europe/Berlin");
    const auto [language, phrase] = fuzz::splitFirstLine(fuzz::textOf(data, size));
    const core::Date now = *calendar.date(2026, 3, 28, 23, 30); // the night before the clocks change
    const auto parsed = helpers::ReminderPhrase::parse(phrase, now, calendar, language);
    if (!parsed) return 0;
    // The reminder table stores the due time; it must be a time the reminder can ever reach.
    const double ahead = parsed->due.since(now);
    fuzz::require(std::isfinite(parsed->due.secondsSince1970), "the due time is finite");
    fuzz::require(ahead > 0, "a reminder falls due after it is set");
    fuzz::require(ahead <= helpers::ReminderPhrase::longestWait + 3 * 86400.0,
                  "no reminder waits longer than a year");
    fuzz::require(!parsed->text.empty(), "a reminder always says something");
    return 0;
}
