/*
 * Times unbroken full-screen play, in any application or just the chosen games, and returns an
 * alert at the chosen length and, with "repeat", again after each further such wait. The preview
 * puts the same two options into words.
 */
#include "helpers/rules/gaming/SessionRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/gaming/GameSet.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> SessionRule::evaluate(const HelperContext& context) {
    bool playing = context.snapshot.fullScreen;
    if (playing && context.options.string("count") == "Only games I pick")
        playing = gameSet(context).contains(context.snapshot.frontAppDesktopId.value_or(""));
    if (!playing) {
        // Any pass without play ends the session, so a short break starts the count from zero.
        sessionStart_.reset();
        lastFired_.reset();
        return {};
    }
    if (!sessionStart_) sessionStart_ = context.now;
    const double after = context.options.duration("after").value_or(0);
    const double length = context.now.since(*sessionStart_);
    if (length < after) return {};
    // The wait runs from the last alert, not the session's start, so a late alert moves the next
    // one back too.
    if (lastFired_ && (!context.options.boolean("repeat") || context.now.since(*lastFired_) < after)) return {};
    lastFired_ = context.now;
    // The minutes played set a repeat's key apart from the first: 45, then 90 for a 45-minute
    // choice.
    return {context.alert("session-" + secondsStamp(*sessionStart_) + "-" + digits(truncated(length / 60)), {},
                          {{"hours", Format::hours(length)}}, 600)};
}

PreviewWords SessionRule::preview(const HelperOptions& options, const PreviewReads& /*reads*/) const {
    // The chosen length as the option editor shows it ("45 min").
    const std::string chosen = options.string("after");
    const std::string after = content::L(chosen);
    // With "45 min" chosen this reads ", then every 45 min"; without "repeat" the part is left
    // out.
    return {.sentence = std::nullopt,
            .values = {{"repeat", options.boolean("repeat") ? content::L(", then every {after}", {{"after", after}}) : ""}}};
}

} // namespace kobble::helpers
