#include "ui/home/cards/UpNext.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"

#include <cmath>

namespace kobble::ui {

std::optional<UpNextRow> nextUp(const UpNextReads& reads, core::Date now, const HomeClock& clock) {
    struct Candidate {
        core::Date at;
        const char* symbol;
        std::string title;
    };
    std::optional<Candidate> pick;
    const auto offer = [&](core::Date at, const char* symbol, const std::string& title) {
        if (!pick || at.secondsSince1970 < pick->at.secondsSince1970) pick = Candidate{at, symbol, title};
    };
    // Today is asked of the clock once; a date more than 25 hours away is never today, and one no
    // earlier than the pick cannot win, so neither is looked up in the calendar.
    const auto today = clock.day(now);
    const auto isToday = [&](core::Date at) {
        if (std::abs(at.since(now)) > 90000) return false; // 25 hours: a day that changes the clocks
        if (pick && !(at.secondsSince1970 < pick->at.secondsSince1970)) return false;
        return clock.day(at) == today;
    };
    for (const auto& event : reads.events) {
        if (event.isAllDay || event.declined || event.isFree) continue;
        if (!(event.end.secondsSince1970 > now.secondsSince1970) || !isToday(event.start)) continue;
        offer(event.start, "calendar", event.title);
    }
    for (const auto& reminder : reads.reminders) {
        if (reminder.due.secondsSince1970 > now.secondsSince1970 && isToday(reminder.due)) {
            offer(reminder.due, "checklist", reminder.title);
        }
    }
    for (const auto& reminder : reads.quickReminders) {
        if (reminder.dueAt.secondsSince1970 > now.secondsSince1970 && isToday(reminder.dueAt)) {
            offer(reminder.dueAt, "bell", reminder.text);
        }
    }
    if (!pick) return std::nullopt;
    const std::string time = clock.time(pick->at);
    const double ahead = pick->at.since(now);
    const auto minutes = static_cast<long long>(ahead / 60); // toward zero
    std::string detail;
    if (ahead <= 0) detail = content::L("Now · {time}", {{"time", time}});
    else if (minutes > 59) detail = time;
    else detail = content::L("In {n} min · {time}", {{"n", content::LN(minutes < 2 ? 1 : minutes)}, {"time", time}});
    return UpNextRow{pick->symbol, pick->title, detail, PanelApp::reminders};
}

std::string airing(core::Date around, const std::string& show, core::Date now, const HomeClock& clock) {
    const content::TextValues values{{"time", clock.time(around)}, {"show", show}};
    if (clock.sameDay(around, now)) return content::L("Today at {time}: {show}", values);
    if (clock.day(around) == clock.day(now) + 1) return content::L("Tomorrow at {time}: {show}", values);
    return content::L("{weekday} at {time}: {show}",
                      {{"weekday", clock.weekday(around)}, {"time", clock.time(around)}, {"show", show}});
}

std::optional<UpNextCard> upNext(const UpNextReads& reads, core::Date now, const HomeClock& clock) {
    const std::pair<std::string, core::Date>* run = nullptr;
    for (const auto& agent : reads.agents) {
        if (!run || agent.second.secondsSince1970 > run->second.secondsSince1970) run = &agent;
    }
    const auto next = nextUp(reads, now, clock);
    const bool anything = reads.focus || run || next || reads.nextClass || reads.nowShowing || reads.planned;
    if (!anything && !reads.liveEmpty) return std::nullopt;

    UpNextCard card{.focus = reads.focus.has_value()};
    if (const auto& focus = reads.focus) {
        const auto left = static_cast<long long>(std::ceil(focus->left(now) / 60));
        std::string title = focus->isStudy ? content::L("Study round {round} of {rounds}", {{"round", content::LN(focus->round)},
                                                                                           {"rounds", content::LN(focus->rounds)}})
                                           : focus->task.empty() ? content::L("Focus") : focus->task;
        if (focus->onBreak) title = content::L("On a break");
        card.rows.push_back({"timer", title,
                             focus->pausedAt ? content::L("Paused") : content::L("{n} min left", {{"n", content::LN(left)}}),
                             PanelApp::focus});
    }
    if (run) {
        card.rows.push_back({"sparkles", content::L("{agent} is working", {{"agent", run->first}}),
                             content::L("for {duration}", {{"duration", helpers::Format::duration(now.since(run->second))}}),
                             std::nullopt});
    }
    if (next) {
        card.rows.push_back(*next);
    } else if (!reads.focus && reads.liveEmpty) {
        card.rows.push_back({"sun.max", content::L("Nothing else today"),
                             content::L(reads.calendarGranted ? "Your calendar is clear" : "Ctrl+Alt+R to set a reminder"),
                             std::nullopt});
    }
    if (reads.nextClass) {
        std::string detail = content::L("Next class at {time}", {{"time", clock.time(reads.nextClass->start)}});
        if (reads.dueSoon >= 1) detail += " · " + content::L("{n} due soon", {{"n", content::LN(reads.dueSoon)}});
        card.rows.push_back({"graduationcap", reads.nextClass->title, detail, PanelApp::planner});
    }
    if (reads.nowShowing) {
        card.rows.push_back({"popcorn", content::L("Now showing: {show}", {{"show", *reads.nowShowing}}),
                             content::L("Showtime"), PanelApp::entertainment});
    } else if (reads.planned) {
        card.rows.push_back({"popcorn", content::L("Showtime"), airing(reads.planned->first, reads.planned->second, now, clock),
                             PanelApp::entertainment});
    }
    return card;
}

} // namespace kobble::ui
