#include "brain/opps/RestoredOpp.hpp"

#include "brain/household/Household.hpp"
#include "brain/opps/Opps.hpp"
#include "core/Log.hpp"

#include <algorithm>
#include <cmath>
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

// A petition read back holds counts complaints could have written and a next complaint at a real
// time; its days are compared in 64 bits wherever they are read, so any day is safe to keep.
// Answers how many values it changed.
std::size_t boundPetition(Petition& petition) {
    std::size_t changed = 0;
    const auto bound = [&](int& value, int lo, int hi) {
        const int held = std::clamp(value, lo, hi);
        changed += held != value;
        value = held;
    };
    bound(petition.unhandled, 0, maxOppRun);
    bound(petition.complaints, 0, complaintsBeforeFedUp);
    if (petition.nextComplaintAt && !std::isfinite(petition.nextComplaintAt->secondsSince1970)) {
        petition.nextComplaintAt.reset();
        ++changed;
    }
    return changed;
}

void boundRestoredPetitions(Household& household) {
    auto& book = household.petitions;
    if (!book) return;
    std::size_t changed = 0;
    for (auto it = book->begin(); it != book->end();) {
        // The key is the petition's own pet in its standard text: lookups go by exactly that text.
        const bool keep = isPetKey(it->first) && it->second.pet.text() == it->first;
        if (keep) changed += boundPetition(it->second);
        changed += keep ? 0 : 1;
        it = keep ? std::next(it) : book->erase(it);
    }
    if (book->empty()) book.reset();
    if (changed > 0)
        core::log(core::LogLevel::warning, "household", "bounded " + std::to_string(changed) + " petition values on reading");
}

} // namespace

void boundRestoredOpp(Household& household) {
    boundRestoredPetitions(household);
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
