/*
 * Boils the session down to a mark made of its start, round and break flag, and speaks when that
 * mark differs from the last one announced.
 */
#include "helpers/rules/school/StudyRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> StudyRule::evaluate(const HelperContext& context) {
    const auto& focus = context.state.focus;
    // announced_ is kept when no study session runs, so finding the same session again says
    // nothing.
    if (!focus || !focus->isStudy) return {};
    // A new session, round or break changes the mark; a pause does not.
    const std::string mark = secondsStamp(focus->startedAt) + "-" + digits(focus->round) + "-" +
                             (focus->onBreak ? "true" : "false");
    // When round 2 goes into its break the mark's end turns from 2-false to 2-true, and one alert
    // follows; the passes after that find the mark unchanged.
    if (announced_ == mark) return {};
    announced_ = mark;
    const std::string left = Format::duration(focus->left(context.now));
    const std::string round = digits(focus->round);
    const std::string rounds = digits(focus->rounds);
    if (focus->onBreak) {
        const CardContent card{
            .title = content::L("Break: round {round} of {rounds} done", {{"round", round}, {"rounds", rounds}}),
            .body = content::L("{left} to stretch", {{"left", left}}),
            .actions = {{"end", content::L("End"), {}}}};
        return {context.alert("study-" + mark, {}, {}, 120, card, "study.break")};
    }
    return {context.alert("study-" + mark, {}, {{"round", round}, {"rounds", rounds}, {"left", left}}, 120, {},
                          "study.start")};
}

} // namespace kobble::helpers
