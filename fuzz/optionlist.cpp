// A helper's list option: the list format ("links", "words", ...) on the first line, the stored
// text after it.

#include "helpers/lists/OptionList.hpp"

#include "FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    static const core::Calendar calendar = *core::Calendar::inTimeZone("Europe/Berlin");
    const auto [name, text] = fuzz::splitFirstLine(fuzz::textOf(data, size));
    const auto format = core::enumFromId<helpers::ListFormat>(name);
    if (!format) return 0;
    const core::Date now = *calendar.date(2026, 12, 18, 10);
    const helpers::OptionList list(text, *format, now, calendar, {});
    // The editor stores what it shows; reading that text again must show the same list.
    const helpers::OptionList again(list.stored(), *format, now, calendar, {});
    fuzz::require(again == list, "a stored list reads back the same");
    return 0;
}
