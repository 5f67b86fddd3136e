// A household as saved: the JSON the household row and an export carry.

#include "FuzzCheck.hpp"

#include "brain/household/Household.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/text/Translations.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    auto household = brain::decodeHousehold(fuzz::textOf(data, size));
    if (!household) return 0;

    // A household that reads is one the next save writes and the launch after reads back.
    auto text = brain::encodeHousehold(*household);
    fuzz::require(text.has_value(), "a household that decodes encodes again");
    auto again = brain::decodeHousehold(*text);
    fuzz::require(again.has_value() && *again == *household, "an encoded household decodes to itself");

    // The feed and the diaries fill every memory's template on every render.
    static const brain::DisplayLocale locale{"en_US", core::Calendar::inTimeZone("UTC").value()};
    for (const brain::Memory& memory : household->memories) {
        (void)memory.render({}, locale, content::Translations::english());
    }
    return 0;
}
