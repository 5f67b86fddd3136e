/*
 * Turns the battery level of each accessory in the snapshot into at most one warning a pass. The
 * set of fired keys, built from the accessory's id and the step, decides whether a warning is new;
 * a well-charged accessory has its keys erased. The wording comes from the device's name.
 */
#include "helpers/rules/device/AccessoryRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {

// What an accessory is called, alone and in its card's title: whole lines, so that each language
// words the title round the device.
struct AccessoryWords {
    std::string_view kind;
    std::string_view title;
};

// The first match wins, so a keyboard whose name also says "trackpad" is called a trackpad. A name
// with none of the words gets the general wording.
AccessoryWords wordsFor(std::string_view name) {
    const std::string lower = lowerText(name);
    if (lower.contains("trackpad")) return {content::LK("Trackpad"), content::LK("Trackpad at {level}%")};
    if (lower.contains("mouse")) return {content::LK("device|Mouse"), content::LK("Mouse at {level}%")};
    if (lower.contains("keyboard")) return {content::LK("Keyboard"), content::LK("Keyboard at {level}%")};
    return {content::LK("Keyboard or mouse"), content::LK("Keyboard or mouse at {level}%")};
}

} // namespace

std::string AccessoryRule::kind(std::string_view name) { return content::L(wordsFor(name).kind); }

std::vector<HelperAlert> AccessoryRule::evaluate(const HelperContext& context) {
    std::vector<HelperAlert> alerts;
    for (const signals::AccessoryInfo& accessory : context.snapshot.accessories) {
        // Levels from 21 to 50 neither warn nor erase the keys, so a level wavering between 20 and
        // 21 does not warn again.
        if (accessory.level >= 51) {
            // Charged: the next discharge warns again. The order list ages the keys out as usual.
            fired_.keys.erase(accessory.id + "-10");
            fired_.keys.erase(accessory.id + "-20");
            continue;
        }
        if (accessory.level > 20) continue;
        // The lower step is tested first: an accessory first seen at 8 gets the 10 warning alone,
        // without the 20 one before it.
        const std::string step = accessory.level <= 10 ? "10" : "20";
        if (!fired_.once(accessory.id + "-" + step)) continue;
        const TextMap params{{"name", kind(accessory.name)}, {"level", digits(accessory.level)}};
        CardContent card = context.card(params);
        card.title = content::L(wordsFor(accessory.name).title, {{"level", digits(accessory.level)}});
        card.body = accessory.level > 10 ? content::L("Charge it when you take a break") : content::L("Charge it soon");
        alerts.push_back(context.alert("accessory-" + accessory.id + "-" + step,
                                       accessory.level <= 10 ? Urgency::normal : Urgency::low, params, 1800,
                                       std::move(card)));
    }
    return alerts;
}

} // namespace kobble::helpers
