/*
 * Works through the daily and the weekly report in turn, deriving from the minute of the day which
 * stage, "soon", "due" or "later", each is in. The period key, made from the day or the week, ties
 * the parts together: it is looked up among the sent reports, marks the stage as fired and travels
 * in the alert's parameters. The stage then picks the texts, the urgency and the last alert
 * argument.
 */
#include "helpers/rules/work/ReportRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>
#include <optional>

namespace kobble::helpers {

namespace {

constexpr int dueFor = 30;    // minutes the "due" stage lasts
constexpr int nudgeUntil = 240; // minutes after the due time the "later" nudge may come

// Any other text, an unknown one included, counts as 30 minutes.
int leadMinutes(const std::string& lead) {
    if (lead == "Off") return 0;
    if (lead == "15 min") return 15;
    if (lead == "1 hour") return 60;
    return 30;
}

// For a report due at 17:00 (minute 1020) with a lead of 30, "soon" covers 990 to 1019, "due" 1020
// to 1049 and, with the nudge on, "later" 1050 to 1259.
std::optional<std::string> stageAt(int minute, int dueAt, int lead, bool nudge) {
    if (minute < dueAt + dueFor) {
        if (minute >= dueAt) return "due";
    } else if (minute < dueAt + nudgeUntil && nudge) {
        return "later";
    }
    // Minutes past the "due" stage also get here, so the upper bound is needed. A lead reaching
    // back past midnight is cut there: due at 00:10, "soon" starts at 00:00.
    if (lead != 0 && minute >= dueAt - lead && minute < dueAt) return "soon";
    return std::nullopt;
}

// The weekly report has a single weekday, the daily one a list; an empty list means it is never
// due.
bool dueToday(const HelperContext& context, const std::string& kind) {
    const std::string today = context.weekdayShort();
    if (kind == "weekly") return context.options.string("weeklyDay") == today;
    const auto days = context.options.list("dailyDays");
    return std::ranges::find(days, today) != days.end();
}

struct Texts {
    std::string title;
    std::string body;
};

Texts textsOf(const std::string& stage, const TextMap& params) {
    if (stage == "soon") return {content::L("{name} is due at {time}", params), content::L("In {minutes} min", params)};
    if (stage == "due") return {content::L("Time to send the {name}", params), content::L("Due {time}", params)};
    return {content::L("{name} is still waiting", params), content::L("Whenever you're ready", params)};
}

} // namespace

std::vector<HelperAlert> ReportRule::evaluate(const HelperContext& context) {
    const int lead = leadMinutes(context.options.string("lead"));
    const int minute = context.minuteOfDay();
    std::vector<HelperAlert> alerts;
    for (const std::string kind : {"daily", "weekly"}) {
        if (!context.options.boolean(kind) || !dueToday(context, kind)) continue;
        const std::string period = kind == "daily" ? "daily-" + context.dayKey() : "weekly-" + context.weekKey();
        if (context.state.reportsSent.contains(period)) continue;
        const int dueAt = context.options.timeOfDay(kind + "At");
        const auto stage = stageAt(minute, dueAt, lead, context.options.boolean("nudge"));
        if (!stage) continue;
        // "due" goes out even when the user is idle; "soon" and "later" wait for activity. This
        // must come before the key is used, or a stage met while away would be lost.
        if (*stage != "due" && !context.active(120)) continue;
        if (!fired_.once(period + "-" + *stage)) continue;

        std::string name = trimWhite(context.options.string(kind + "Name"));
        if (name.empty()) name = kind == "daily" ? content::L("Daily report") : content::L("Weekly report");
        // The minutes are kept at 1 or more: at or after the due time the difference is zero or
        // negative, though only the "soon" text shows it.
        const TextMap params{{"name", name},
                             {"time", context.time(context.calendar.startOfDay(context.now).adding(dueAt * 60.0))},
                             {"minutes", digits(std::max(dueAt - minute, 1))},
                             {"stage", *stage},
                             {"kind", kind},
                             {"period", period}};
        CardContent card = context.card(params);
        auto [title, body] = textsOf(*stage, params);
        card.title = std::move(title);
        card.body = std::move(body);
        alerts.push_back(context.alert("report-" + period + "-" + *stage,
                                       *stage == "later" ? Urgency::low : Urgency::normal, params, 1800,
                                       std::move(card), *stage == "soon" ? "helper.report" : "helper.report." + *stage));
    }
    return alerts;
}

} // namespace kobble::helpers
