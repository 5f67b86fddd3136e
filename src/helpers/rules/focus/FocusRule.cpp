/*
 * Follows the current focus session and returns a start alert, an end alert or nothing, so a pass
 * never gives both. The session's start time is its identity: it is compared with the two
 * remembered starts and stamped into both keys.
 */
#include "helpers/rules/focus/FocusRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {

// The card of a finished session, with the actions the application answers.
CardContent endCard(const std::string& task) {
    return {.title = content::L("Focus done: {task}", {{"task", task}}),
            .body = content::L("Nice work. Others can talk again."),
            .actions = {{"take5", content::L("Take 5"), {}}, {"dismiss", content::L("OK"), {}}}};
}

} // namespace

std::vector<HelperAlert> FocusRule::evaluate(const HelperContext& context) {
    const auto& session = context.state.focus;
    if (!session || session->isStudy) return {};
    const core::Date now = context.now;
    const std::string stamp = secondsStamp(session->startedAt);
    // An empty memory differs from any start, so the first session passes. A session first seen
    // after its end skips this alert and goes straight to the end check.
    if (announced_ != session->startedAt && now < session->endsAt) {
        announced_ = session->startedAt;
        return {context.alert("focus-" + stamp, {},
                              {{"task", session->task}, {"left", Format::duration(session->left(now))}}, 120,
                              {}, "focus.start")};
    }
    // A paused session is not over, whatever its end says.
    if (!session->pausedAt && now >= session->endsAt && ended_ != session->startedAt) {
        // Remembered apart from the start alert, so the end is told once even if the finished
        // session stays in the state for many passes.
        ended_ = session->startedAt;
        return {context.alert("focus-end-" + stamp, {}, {{"task", session->task}, {"focusEnded", "true"}},
                              600, endCard(session->task), "focus.end")};
    }
    return {};
}

} // namespace kobble::helpers
