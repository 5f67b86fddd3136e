#include "helpers/rules/device/BatteryRule.hpp"

#include "content/text/Localization.hpp"
#include "core/codec/Json.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <cmath>
#include <utility>

namespace kobble::helpers {

namespace {
// Fixed, not an option: the last warning before the battery runs out.
constexpr int lastLevel = 5;

// What the rule keeps for the next run.
struct KeptCycle {
    core::Uuid cycle;
    bool firedFirst = false;
    bool firedLast = false;
    std::optional<int> level;

    template <class Self = KeptCycle>
    static constexpr auto fields() {
        return core::fields(core::field("cycle", &Self::cycle), core::field("firedFirst", &Self::firedFirst),
                            core::field("firedLast", &Self::firedLast), core::field("level", &Self::level));
    }
};

} // namespace
} // namespace kobble::helpers

KOBBLE_CODEC_LOCAL(kobble::helpers::KeptCycle);

namespace kobble::helpers {

namespace {

CardContent withoutTime(CardContent card) {
    card.body = content::L("Time to find the charger.");
    return card;
}
} // namespace

std::vector<HelperAlert> BatteryRule::evaluate(const HelperContext& context) {
    const signals::PowerState& power = context.snapshot.power;
    if (!power.hasBattery) return {};
    const auto recalled = std::exchange(recalledLevel_, std::nullopt);
    if (!power.onBattery || power.charging) {
        // A cycle that warned is over; one that did not may go on after a short plug-in.
        newCycle();
        return {};
    }
    if (recalled && power.level > *recalled) newCycle();
    level_ = power.level;
    TextMap params{{"level", digits(power.level)}};
    if (power.minutesLeft) params.emplace("minutes", digits(*power.minutesLeft));
    // Without an estimate from the power service the card guesses no time.
    const auto card = power.minutesLeft ? std::nullopt : std::optional(withoutTime(context.card(params)));
    if (context.options.boolean("second") && power.level <= lastLevel && !firedLast_) {
        firedFirst_ = firedLast_ = true;
        return {context.alert("batt-5-" + cycle_.text(), Urgency::urgent, params, 1800, card, "helper.batt.urgent")};
    }
    // A level that is not a finite number warns at no level.
    const auto first = context.options.percent("first");
    if (first && power.level <= std::trunc(*first) && !firedFirst_) {
        firedFirst_ = true;
        return {context.alert("batt-first-" + cycle_.text(), {}, params, 1800, card)};
    }
    return {};
}

void BatteryRule::newCycle() {
    if (firedFirst_ || firedLast_) cycle_ = core::Uuid::random();
    firedFirst_ = firedLast_ = false;
    level_.reset();
}

std::optional<std::string> BatteryRule::kept() const {
    const auto text = core::encodeText(
        KeptCycle{.cycle = cycle_, .firedFirst = firedFirst_, .firedLast = firedLast_, .level = level_});
    return text ? std::optional(*text) : std::nullopt;
}

void BatteryRule::recall(std::string_view kept) {
    const auto read = core::decodeText<KeptCycle>(kept);
    if (!read) return;
    cycle_ = read->cycle;
    firedFirst_ = read->firedFirst;
    firedLast_ = read->firedLast;
    level_ = read->level;
    recalledLevel_ = read->level;
}

// Charging ends the warning, whether the charger was seen coming or the battery is found charging.
bool BatteryRule::resolves(const HelperAlert& /*alert*/, const std::vector<signals::SignalEvent>& events,
                           const signals::SignalSnapshot& snapshot) const {
    const signals::PowerState& power = snapshot.power;
    return anyEvent<signals::event::ChargerPlugged>(events) ||
           (power.hasBattery && (!power.onBattery || power.charging));
}

PreviewWords BatteryRule::preview(const HelperOptions& options, const PreviewReads& /*reads*/) const {
    return {.sentence = std::nullopt,
            .values = {{"second", options.boolean("second") ? content::L(", and again at 5%") : ""}}};
}

} // namespace kobble::helpers
