/*
 * Picks the nearest upcoming exam among the candidates during the morning hours and makes one
 * alert for it, with fired_ remembering exam and day together.
 */
#include "helpers/rules/school/ExamRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/school/ExamCandidates.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
// 07:00 to 12:59: a notice for the day's planning, not for the evening.
constexpr int examFrom = 7 * 60;
constexpr int examUntil = 13 * 60 - 1;
} // namespace

std::vector<HelperAlert> ExamRule::evaluate(const HelperContext& context) {
    const int minute = context.minuteOfDay();
    if (minute < examFrom || minute > examUntil || !context.active(120)) return {};
    // With no duration set the window is 0 and no exam fits it.
    const double window = context.options.duration("from").value_or(0);
    const signals::CalendarEvent* exam = nullptr;
    const auto candidates = examCandidates(context, keywords(context, "keywords"));
    for (const auto& candidate : candidates) {
        const double ahead = candidate.start.since(context.now);
        // Only a strictly earlier start replaces the pick, so of two exams at the same time the
        // first candidate stays. The pointer is into candidates, which has to live until the
        // return.
        if (ahead > 0 && ahead <= window && (exam == nullptr || candidate.start < exam->start)) exam = &candidate;
    }
    // The day in the key lets the exam be told again the next morning.
    if (exam == nullptr || !fired_.once("exam-" + exam->id + "-" + context.dayKey())) return {};
    const int days = std::max(context.calendar.daysBetween(context.now, exam->start), 1);
    const TextMap params{{"eventTitle", exam->title}, {"days", digits(days)}};
    CardContent card = context.card(params);
    if (days == 1) card.title = content::L("{name} is tomorrow", {{"name", exam->title}});
    return {context.alert("exam-" + exam->id + "-" + context.dayKey(), {}, params, 4 * 3600.0, std::move(card))};
}

} // namespace kobble::helpers
