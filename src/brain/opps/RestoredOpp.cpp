#include "brain/opps/RestoredOpp.hpp"

#include "brain/household/Household.hpp"
#include "core/Log.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace kobble::brain::opps {
namespace {

// A pet that moved out may come back, so a key needs only be a pet id in its standard text.
bool isPetKey(const std::string& key) {
    const auto id = core::Uuid::parse(key);
    return id && id->text() == key;
}

// As a scare prunes them: today and the days before it in the window, and days after today too.
// Days as 64-bit numbers, so a day near the ends of int never overflows the difference.
bool isRecent(std::int64_t today, std::int64_t day) {
    return today - day < static_cast<std::int64_t>(victimDaysKept);
}

} // namespace

void boundRestoredOpp(Household& household) {
    auto& record = household.lastOpp;
    if (!record) return;
    // Readers subtract the day from today's; a day below zero could overflow that.
    record->day = std::max(record->day, 0);
    record->visits = std::clamp(record->visits, 1, maxOppRun);
    auto& victims = record->victimDays;
    if (!victims) return;
    std::size_t dropped = 0;
    for (auto it = victims->begin(); it != victims->end();) {
        auto& days = it->second;
        const std::size_t read = days.size();
        std::vector<int> kept;
        for (const int day : days)
            if (kept.size() < victimDaysKept && isRecent(household.day, day) && std::ranges::find(kept, day) == kept.end())
                kept.push_back(day);
        days = std::move(kept);
        const bool keep = !days.empty() && isPetKey(it->first);
        dropped += read - (keep ? days.size() : 0);
        it = keep ? std::next(it) : victims->erase(it);
    }
    if (dropped > 0)
        core::log(core::LogLevel::warning, "household", "dropped " + std::to_string(dropped) + " opp victim days on reading");
}

} // namespace kobble::brain::opps
