// What the helper centre kept from the last run, as the database's key-value table holds it: read
// and written back, and the battery rule's part taken up by the rule as the centre hands it over.

#include "FuzzCheck.hpp"
#include "helpers/memory/CentreMemory.hpp"
#include "helpers/rules/device/BatteryRule.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    const auto kept = core::decodeText<helpers::CentreMemory>(fuzz::textOf(data, size));
    if (!kept) return 0;
    const auto text = core::encodeText(*kept);
    fuzz::require(text.has_value(), "a kept record that decodes encodes again");
    fuzz::require(core::decodeText<helpers::CentreMemory>(*text) == *kept, "an encoded record decodes the same");
    if (const auto battery = kept->rules.find("batt"); battery != kept->rules.end()) {
        helpers::BatteryRule rule;
        rule.recall(battery->second);
        fuzz::require(rule.kept().has_value(), "the battery rule writes again what it took up");
    }
    return 0;
}
