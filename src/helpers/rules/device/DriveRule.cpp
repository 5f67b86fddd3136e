/*
 * Picks a connected drive and reminds the user to eject it for one of two reasons: quiet hours are
 * near, or the charger was just unplugged. The quiet-hours reason is tried first and uses up its
 * day; the charger reason has no memory of its own. The drive's name goes into the alert's
 * parameters, where resolves() later finds it to match an unmount event.
 */
#include "helpers/rules/device/DriveRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr int quietLead = 10; // minutes before quiet hours

bool quietHoursSoon(const HelperContext& context) {
    // With quiet hours from 22:00, 21:52 gives 1320 - 1312 = 8 minutes, which is soon. At 22:30
    // the plain difference is -30, which would pass this test too if it weren't put through
    // dayMinute.
    return dayMinute(context.state.quietHours.from - context.minuteOfDay()) <= quietLead;
}

bool unplugged(const HelperContext& context) {
    return std::ranges::any_of(context.events, [](const signals::SignalEvent& e) {
        return std::holds_alternative<signals::event::ChargerUnplugged>(e);
    });
}

} // namespace

std::vector<HelperAlert> DriveRule::evaluate(const HelperContext& context) {
    const auto& volumes = context.snapshot.volumes;
    // The first match is taken, so with several drives connected the reminder names just one.
    const auto drive = std::ranges::find_if(
        volumes, [](const signals::VolumeInfo& v) { return v.isEjectable || v.isRemovable || v.isExternal; });
    if (drive == volumes.end()) return {};

    const std::string day = context.dayKey();
    // The day is marked only with a drive present and quiet hours near, so a drive connected later
    // within those minutes still gets its reminder.
    if (context.options.boolean("quietHours") && context.state.quietHoursOn && quietFiredDay_ != day &&
        quietHoursSoon(context)) {
        quietFiredDay_ = day;
    } else if (!unplugged(context) || !context.snapshot.power.hasBattery) {
        return {};
    }
    const TextMap params{{"volume", drive->name}};
    // The minute in the key lets the centre drop repeats within it; the rule remembers nothing.
    return {context.alert("drive-" + drive->name + "-" + minutesStamp(context.now), {}, params, 600,
                          context.card(params, {{"eject", drive->url}}))};
}

// A drive's alert goes when that volume is ejected.
bool DriveRule::resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                         const signals::SignalSnapshot& /*snapshot*/) const {
    const auto volume = alert.params.find("volume");
    // An alert without a volume name is never resolved here; otherwise the name must match
    // exactly.
    return volume != alert.params.end() && std::ranges::any_of(events, [&](const signals::SignalEvent& e) {
               const auto* gone = std::get_if<signals::event::VolumeUnmounted>(&e);
               return gone != nullptr && gone->name == volume->second;
           });
}

} // namespace kobble::helpers
