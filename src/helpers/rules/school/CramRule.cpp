/*
 * Checks the hour, presence and the day already told before it searches the calendar for exams.
 */
#include "helpers/rules/school/CramRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/school/ExamCandidates.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr int nightUntil = 4 * 60 - 1; // 00:00 to 03:59
constexpr double examWithin = 86400;
} // namespace

std::vector<HelperAlert> CramRule::evaluate(const HelperContext& context) {
    if (context.minuteOfDay() > nightUntil || !context.active(120)) return {};
    const std::string day = context.dayKey();
    if (firedDay_ == day) return {};
    static const std::vector<std::string> examWords{"exam", "test", "midterm", "final", "quiz"};
    const auto candidates = examCandidates(context, examWords);
    const bool examSoon = std::ranges::any_of(candidates, [&](const signals::CalendarEvent& exam) {
        const double ahead = exam.start.since(context.now);
        // At 01:00 an exam at 09:00 is 28,800 s ahead and counts; one at 09:00 the next day is
        // 115,200 s ahead and does not.
        return ahead > 0 && ahead <= examWithin;
    });
    if (!examSoon) return {};
    // Marked only now, so earlier passes without an exam leave the night open.
    firedDay_ = day;
    return {context.alert("cram-" + day, {}, {}, 3600)};
}

} // namespace kobble::helpers
