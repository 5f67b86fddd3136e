/*
 * Looks at the application in front while a focus or study session runs and returns an alert if it
 * is on the user's list. One key, made of the session's start and the application's id, serves as
 * both the rule's memory and the alert's key.
 */
#include "helpers/rules/focus/FocusGuardRule.hpp"

#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/KnownApps.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

bool distracting(const HelperContext& context, const std::string& front) {
    return std::ranges::any_of(context.options.list("apps"), [&](const std::string& app) {
        // One listed name can stand for several desktop ids; a match with any of them counts.
        const auto ids = KnownApps::desktopIds(app);
        return std::ranges::find(ids, front) != ids.end();
    });
}

} // namespace

std::vector<HelperAlert> FocusGuardRule::evaluate(const HelperContext& context) {
    const auto& session = context.state.focus;
    if (!session || session->pausedAt || context.now >= session->endsAt) return {};
    const auto& front = context.snapshot.frontAppDesktopId;
    if (!front || !distracting(context, *front)) return {};
    const std::string key = "guard-" + secondsStamp(session->startedAt) + "-" + *front;
    // Asked last, after the session and the application have passed.
    if (!fired_.once(key)) return {};
    return {context.alert(
        key, {}, {{"left", Format::duration(session->left(context.now))}, {"task", session->task}}, 120)};
}

} // namespace kobble::helpers
