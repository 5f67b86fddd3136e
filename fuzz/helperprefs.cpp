// The stored helper preferences, as the database's key-value table holds them.

#include "FuzzCheck.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    const auto prefs = helpers::HelperPreferences::decode(fuzz::textOf(data, size));
    if (!prefs) return 0;
    // Preferences that read are written back at the next change, and must read back the same.
    const auto text = prefs->encode();
    fuzz::require(text.has_value(), "preferences that decode encode again");
    fuzz::require(helpers::HelperPreferences::decode(*text) == *prefs, "encoded preferences decode the same");
    return 0;
}
