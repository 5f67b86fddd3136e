// The stored helper preferences, as the database's key-value table holds them, and each stored
// option value as every kind of option reads it.

#include "FuzzCheck.hpp"
#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "core/codec/EnumIds.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

namespace {

using namespace kobble;

// The editors read values only through these readers, whatever kind the catalogue gives.
void readAsEveryKind(const std::string& id, const std::string& text) {
    using Kind = content::HelperOptionDefinition::Kind;
    for (const auto kindId : core::EnumIds<Kind>::ids) {
        const content::HelperDefinition helper{
            .id = "h", .options = {{.id = id, .label = id, .kind = *core::enumFromId<Kind>(kindId)}}};
        const helpers::HelperOptions options(helper, {{id, text}});
        (void)options.string(id);
        (void)options.boolean(id);
        (void)options.timeOfDay(id);
        (void)options.duration(id);
        (void)options.list(id);
        if (const auto chosen = options.selection(id))
            fuzz::require(!chosen->empty() || text == "none", "only \"none\" chooses no item; an empty list reads as all");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto prefs = helpers::HelperPreferences::decode(fuzz::textOf(data, size));
    if (!prefs) return 0;
    // Preferences that read are written back at the next change, and must read back the same.
    const auto text = prefs->encode();
    fuzz::require(text.has_value(), "preferences that decode encode again");
    fuzz::require(helpers::HelperPreferences::decode(*text) == *prefs, "encoded preferences decode the same");
    for (const auto& [helperId, setting] : prefs->helpers)
        for (const auto& [id, value] : setting.options) readAsEveryKind(id, value);
    return 0;
}
