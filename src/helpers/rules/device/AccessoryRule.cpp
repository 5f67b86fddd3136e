#include "helpers/rules/device/AccessoryRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/RuleNumbers.hpp"


namespace kobble::helpers {

std::string AccessoryRule::kind(std::string_view name) {
    const std::string lower = lowerText(name);
    if (lower.contains("trackpad")) return content::L("Trackpad");
    if (lower.contains("mouse")) return content::L("Mouse");
    if (lower.contains("keyboard")) return content::L("Keyboard");
    return content::L("Keyboard or mouse");
}

std::vector<HelperAlert> AccessoryRule::evaluate(const HelperContext& context) {
    std::vector<HelperAlert> alerts;
    for (const signals::AccessoryInfo& accessory : context.snapshot.accessories) {
        if (accessory.level >= 51) {
            // Charged: the next discharge warns again. The order list ages the keys out as usual.
            fired_.keys.erase(accessory.id + "-10");
            fired_.keys.erase(accessory.id + "-20");
            continue;
        }
        if (accessory.level > 20) continue;
        const std::string step = accessory.level <= 10 ? "10" : "20";
        if (!fired_.once(accessory.id + "-" + step)) continue;
        const TextMap params{{"name", kind(accessory.name)}, {"level", digits(accessory.level)}};
        CardContent card = context.card(params);
        card.title = content::L("{name} at {level}%", params);
        card.body = accessory.level > 10 ? content::L("Charge it when you take a break") : content::L("Charge it soon");
        alerts.push_back(context.alert("accessory-" + accessory.id + "-" + step,
                                       accessory.level <= 10 ? Urgency::normal : Urgency::low, params, 1800,
                                       std::move(card)));
    }
    return alerts;
}

} // namespace kobble::helpers
