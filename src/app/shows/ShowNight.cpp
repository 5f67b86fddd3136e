/*
 * Works out when the next evening learning show is due and which show it is, from the settings,
 * the household and the catalogue. nextShowtime walks the days from today, passes over those too
 * close to the last show night or already over, and asks pickLearningShow for the show of the
 * first day left. That choice rests on showCast for the number of players and on the household's
 * show log for what was shown longest ago. No result is kept between calls.
 */
#include "app/shows/ShowNight.hpp"

#include "app/dates/CivilDay.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "core/text/StableHash.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace kobble::app {

namespace {

// The least number of whole days between two show nights; none: never scheduled.
std::optional<int> leastGap(AppSettings::ShowtimeRate rate) {
    switch (rate) {
    case AppSettings::ShowtimeRate::daily: return 1;
    case AppSettings::ShowtimeRate::fewAWeek: return 2;
    case AppSettings::ShowtimeRate::onRequest: return std::nullopt;
    }
    return std::nullopt;
}

// The position of the show's last record in the log; -1 when it is not there.
long lastShown(const std::vector<brain::ShowRecord>& records, const std::string& show) {
    // Goes from the newest record back, so a show logged more than once counts by its latest
    // place: in a log of a, b, a the answer is 2 for a and 1 for b.
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        if (record->show == show) return static_cast<long>(records.rend() - record) - 1;
    // Lower than any real position, which is what puts a show never shown first in
    // pickLearningShow.
    return -1;
}

} // namespace

std::optional<ShowNight::Showtime> ShowNight::nextShowtime(const Reads& reads, core::Date after,
                                                           const core::Calendar& calendar) {
    const auto gap = leastGap(reads.settings.showtime);
    if (!gap) return std::nullopt;
    const core::Date today = calendar.startOfDay(after);
    // The day of the last show night; a skip recorded before show nights had days counts too.
    auto lastDay = reads.settings.lastShowtimeDay ? dateFromDayKey(*reads.settings.lastShowtimeDay, calendar)
                                                  : std::nullopt;
    // Also reached when the stored day key names no day.
    if (!lastDay) lastDay = reads.settings.lastShowAt;
    const auto last = lastDay ? std::optional(calendar.startOfDay(*lastDay)) : std::nullopt;
    // An hour outside the day moves to the nearest end, so 25 becomes 23.
    const int hour = static_cast<int>(std::clamp<std::int64_t>(reads.settings.showtimeHour, 0, 23));
    for (int offset = 0; offset <= daysAhead; ++offset) {
        const auto day = calendar.addingDays(today, offset);
        if (!day) continue;
        const auto time = calendar.atTime(*day, hour, 0, 0);
        if (!time) continue;
        // With a gap of 2 and a last show night on Monday, Tuesday is one day off and passed over,
        // and Wednesday is the first that can be taken.
        if (last && calendar.daysBetween(*last, *day) < *gap) continue;
        // 9000 seconds are two and a half hours: a 20:00 showtime still counts at 22:29, while at
        // 22:30 the search moves on to the next day.
        if (time->adding(eveningSeconds) <= after) continue;
        // Later days would pick from the same shows: none now means none this week.
        const content::ShowDefinition* show = pickLearningShow(reads, *time, calendar);
        if (!show) return std::nullopt;
        return Showtime{show, *time};
    }
    return std::nullopt;
}

std::optional<core::Date> ShowNight::dateFromDayKey(std::string_view key, const core::Calendar& calendar) {
    std::vector<std::string_view> numbers;
    // For "2025-03-07" the parts start at 0, 5 and 8; the last finds no dash, ends at the key's
    // length 10, and sets `from` to 11, which ends the loop.
    for (std::size_t from = 0; from <= key.size();) {
        const std::size_t dash = std::min(key.find('-', from), key.size());
        const std::string_view part = key.substr(from, dash - from);
        if (!part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
            numbers.push_back(part);
        from = dash + 1;
    }
    if (numbers.size() != 3) return std::nullopt;
    // Wider numbers name no day of ours, and would not fit the calendar's fields.
    constexpr std::size_t widest[] = {4, 2, 2};
    int fields[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        if (numbers[i].size() > widest[i]) return std::nullopt;
        std::from_chars(numbers[i].data(), numbers[i].data() + numbers[i].size(), fields[i]);
    }
    return calendar.date(fields[0], fields[1], fields[2]);
}

const content::ShowDefinition* ShowNight::pickLearningShow(const Reads& reads, core::Date date,
                                                          const core::Calendar& calendar) {
    const auto castSize = static_cast<long>(showCast(reads.household).size());
    std::vector<const content::ShowDefinition*> candidates;
    for (const content::ShowDefinition& show : reads.catalog.shows)
        if (show.isLearning() && show.minCast <= castSize &&
            content::ShowPieces::all.contains(show.piece))
            candidates.push_back(&show);
    if (candidates.empty()) return nullptr;
    const std::string today = monthDay(date, calendar);
    // A show for this date wins however lately it was shown; among several, the first in the
    // catalogue.
    for (const content::ShowDefinition* show : candidates)
        if (show->onThisDay() == today) return show;
    // Stands in for the log of a household that has none, so that all candidates tie as never
    // shown.
    static const std::vector<brain::ShowRecord> none;
    const auto& records = reads.household.shows ? reads.household.shows->records : none;
    const std::string key = CivilDay::local(date, calendar).text();
    const content::ShowDefinition* best = candidates.front();
    for (const content::ShowDefinition* candidate : candidates) {
        // The day is part of the hashed text, so a tie falls the same way all day and may fall
        // differently tomorrow.
        const long shownCandidate = lastShown(records, candidate->id);
        const long shownBest = lastShown(records, best->id);
        if (shownCandidate < shownBest ||
            (shownCandidate == shownBest && core::stableHash(key + candidate->id) < core::stableHash(key + best->id)))
            best = candidate;
    }
    return best;
}

std::vector<brain::Pet> ShowNight::showCast(const brain::Household& household) {
    std::vector<brain::Pet> cast;
    for (const brain::Pet& pet : household.zida)
        if (!pet.isStray && (pet.status.is<brain::PetStatus::Home>() || pet.status.is<brain::PetStatus::Out>()))
            cast.push_back(pet);
    return cast;
}

std::string ShowNight::monthDay(core::Date date, const core::Calendar& calendar) {
    const CivilDay day = CivilDay::local(date, calendar);
    // Padded to two digits to match onThisDay as text: 7 March gives "03-07".
    return fmt::format("{:02}-{:02}", day.month, day.day);
}

} // namespace kobble::app
