#include "app/usage/UsageTracker.hpp"

#include "app/dates/CivilDay.hpp"

#include <algorithm>

namespace kobble::app {

std::string dayKey(core::Date date, const core::Calendar& calendar) {
    return CivilDay::local(date, calendar).text();
}

std::optional<std::set<std::string>> markLateNight(const std::set<std::string>& lateNights, bool activeMinute,
                                                   core::Date now, const core::Calendar& calendar) {
    if (!activeMinute) return std::nullopt;
    const int hour = calendar.hour(now);
    if (hour > 3 && hour < 21) return std::nullopt;
    const std::string today = dayKey(now, calendar);
    if (lateNights.contains(today)) return std::nullopt;
    std::set<std::string> marked = lateNights;
    marked.insert(today);
    // Keys sort by date, so the latest are the last.
    while (marked.size() > UsageTracker::maxLateNights)
        marked.erase(marked.begin());
    return marked;
}

UsageTracker::Counted UsageTracker::track(const Minute& minute, core::Date now, const core::Calendar& calendar) {
    if (const std::string today = dayKey(now, calendar); today != usageDay_) {
        usageDay_ = today;
        usageToday_.clear();
        fullScreenSecondsToday_.clear();
    }
    // Away or idle: the minute counts nowhere, and a full-screen stretch neither grows nor ends.
    if (!minute.frontApp || minute.idleSeconds >= idleLimit) return {};
    const std::string& app = *minute.frontApp;

    Counted counted;
    if (minute.fullScreen) {
        fullScreenSecondsToday_[app] += UsageTracker::minute;
        if (!fullScreenSince_) fullScreenSince_ = now;
    } else if (fullScreenSince_) {
        counted.longFullScreenEnded = now.since(*fullScreenSince_) > longFullScreen;
        fullScreenSince_.reset();
    }
    if (minute.recapOn) {
        usageToday_[app] += UsageTracker::minute;
        counted.storeMinuteFor = app;
    }
    return counted;
}

std::vector<std::pair<std::string, double>> UsageTracker::topApps() const {
    std::vector<std::pair<std::string, double>> apps(usageToday_.begin(), usageToday_.end());
    // Ties keep the id order, so the list does not flicker between minutes.
    std::ranges::stable_sort(apps, std::ranges::greater{}, &std::pair<std::string, double>::second);
    if (apps.size() > topCount) apps.resize(topCount);
    return apps;
}

} // namespace kobble::app
