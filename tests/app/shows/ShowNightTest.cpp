/*
 * Pins down when the next show night falls and which learning show is played then. The desk holds
 * settings, a household and a catalogue that a test changes freely, and its helpers pass the
 * current state to the scheduling and picking functions. Dates are built in UTC, so that results
 * don't depend on the machine's time zone. The remaining tests cover the pieces those decisions
 * rest on: day keys, month and day, the cast and the hash.
 */
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowNight.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "core/text/StableHash.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

const core::Calendar utc = *core::Calendar::inTimeZone("UTC");

// The year is fixed at 2025. The result is dereferenced unchecked, so the arguments must form a
// real date.
core::Date at(int month, int day, int hour, int minute = 0) { return *utc.date(2025, month, day, hour, minute); }

content::ShowDefinition learning(std::string id, int minCast = 2, std::string piece = "quiz") {
    return {.id = std::move(id), .name = "A show", .blurb = "", .category = "learn", .piece = std::move(piece), .minCast = minCast};
}

// Three pets at home or out, a stray and one in its box; a catalogue of learning shows the tests
// fill; the settings and the show log the tests write.
struct ShowNightDesk {
    brain::testing::BrainFixture f;
    AppSettings settings;
    content::ShowCatalog catalog;

    ShowNightDesk() {
        f.add("Miso");
        f.add("Pip");
        f.add("Bo");
        // These two are in the household but must not count towards the cast, which leaves three.
        f.pet(f.add("Stray")).isStray = true;
        f.pet(f.add("Boxed")).status = brain::PetStatus{brain::PetStatus::InBox{}};
        // The game has a quiz piece like the learning shows, so only its category keeps it from
        // being picked.
        catalog.shows = {learning("learn.a"), learning("learn.b"), {.id = "game.x", .category = "game", .piece = "quiz"}};
    }
    // Built anew on each call, so a test may change settings, catalogue or log between two
    // questions.
    ShowNight::Reads reads() const { return {settings, f.brain.household, catalog}; }
    void played(std::initializer_list<const char*> shows) {
        // This replaces the log instead of extending it, so a second call starts over and an empty
        // list means nothing was ever shown. The records carry no times: their order, oldest
        // first, is what counts.
        auto& log = f.brain.household.shows.emplace();
        for (const char* show : shows) log.records.push_back({.show = show});
    }
    std::optional<core::Date> next(core::Date after) const {
        const auto found = ShowNight::nextShowtime(reads(), after, utc);
        return found ? std::optional(found->at) : std::nullopt;
    }
    std::string pick(core::Date on) const {
        const auto* show = ShowNight::pickLearningShow(reads(), on, utc);
        return show ? show->id : "none";
    }
};

// A show at 19:00 stays due for two and a half hours, so 21:00 still answers with 19:00 that day,
// but 21:30 already moves on to the next. The last day adds the gap of the rate: one day for
// daily, two for a few a week, so the 6th leads to the 8th.
TEST(ShowNight, TheNextShowNightKeepsTheEveningAndTheRatesGap) {
    const struct {
        const char* what;
        AppSettings::ShowtimeRate rate;
        std::optional<std::string> lastDay;
        core::Date asked;
        std::optional<core::Date> due;
    } rows[] = {
        {"before the show", AppSettings::ShowtimeRate::daily, {}, at(3, 7, 18), at(3, 7, 19)},
        {"19:00 plus two and a half hours is still ahead", AppSettings::ShowtimeRate::daily, {}, at(3, 7, 21), at(3, 7, 19)},
        {"the evening is over at 21:30", AppSettings::ShowtimeRate::daily, {}, at(3, 7, 21, 30), at(3, 8, 19)},
        {"tonight was the last one", AppSettings::ShowtimeRate::daily, "2025-03-07", at(3, 7, 18), at(3, 8, 19)},
        {"a few a week, yesterday's was the last", AppSettings::ShowtimeRate::fewAWeek, "2025-3-6", at(3, 7, 18), at(3, 8, 19)},
        {"an unreadable last day counts as none", AppSettings::ShowtimeRate::fewAWeek, "2025-03", at(3, 7, 18), at(3, 7, 19)},
        {"on request only", AppSettings::ShowtimeRate::onRequest, {}, at(3, 7, 18), std::nullopt},
    };
    // Only the moment is stored here and no day. Without reading the day from it, 19:30 would
    // still fall within the same evening and the show would be due again.
    ShowNightDesk skipped;
    skipped.settings.lastShowAt = at(3, 7, 19, 1);
    EXPECT_EQ(skipped.next(at(3, 7, 19, 30)), at(3, 8, 19)) << "a skip without a stored day counts as that day's";
    for (const auto& row : rows) {
        ShowNightDesk d;
        d.settings.showtime = row.rate;
        d.settings.lastShowtimeDay = row.lastDay;
        EXPECT_EQ(d.next(row.asked), row.due) << row.what;
    }
    ShowNightDesk d;
    d.settings.showtimeHour = 99; // a hand-edited record: the latest hour
    EXPECT_EQ(d.next(at(3, 7, 12)), at(3, 7, 23));
    for (auto& show : d.catalog.shows) show.minCast = 4;
    EXPECT_EQ(d.next(at(3, 7, 12)), std::nullopt) << "three pets can play, none of the shows fits them";
}

// A key needs exactly three numbers: a year of four digits, then month and day of one or two.
// Empty and non-numeric parts between dashes are passed over, so "2025-x-03-07" reads as 7 March,
// but a fourth number or a three-digit month is refused. The numbers must also name a real day,
// which 30 February is not.
TEST(ShowNight, DayKeysReadYearMonthAndDayOfTheirOwnWidths) {
    const struct {
        const char* key;
        std::optional<core::Date> day;
    } rows[] = {
        {"2025-03-07", at(3, 7, 0)},   {"2025-3-7", at(3, 7, 0)},      {"2025--03--07", at(3, 7, 0)},
        {"2025-x-03-07", at(3, 7, 0)}, {"2025-03", std::nullopt},       {"", std::nullopt},
        {"a-b-c", std::nullopt},       {"2025-03-07-01", std::nullopt}, {"12025-03-07", std::nullopt},
        {"2025-003-07", std::nullopt}, {"2025-02-30", std::nullopt},    {"99999999999999999999-1-1", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ShowNight::dateFromDayKey(row.key, utc), row.day) << '"' << row.key << '"';
}

TEST(ShowNight, TheDaysShowIsTheAnniversaryElseTheOneShownLongestAgo) {
    ShowNightDesk d;
    d.catalog.shows.push_back(learning("learn.c"));
    d.played({"learn.a", "learn.c", "learn.b"});
    EXPECT_EQ(d.pick(at(3, 7, 19)), "learn.a") << "shown longest ago";
    d.played({"learn.a", "learn.b"});
    EXPECT_EQ(d.pick(at(3, 7, 19)), "learn.c") << "never shown comes first";

    // With nothing in the log the three learning shows tie, and the day decides between them.
    d.played({});
    const std::string first = d.pick(at(3, 7, 19));
    EXPECT_EQ(d.pick(at(3, 7, 22)), first) << "the same all through one day";
    bool changes = false;
    // One differing day out of twelve is enough, since two days may well come to the same show.
    for (int day = 8; day < 20; ++day) changes = changes || d.pick(at(3, day, 19)) != first;
    EXPECT_TRUE(changes) << "never-shown shows take turns from day to day";

    // Index 1 is "learn.b". The log below leaves "learn.c" as the only one never shown, so without
    // the anniversary it would win on the 7th, as it does on the 8th.
    d.catalog.shows[1].params = content::ShowTable{{"onThisDay", content::JSONValue(std::string("03-07"))}};
    d.played({"learn.a", "learn.b"});
    EXPECT_EQ(d.pick(at(3, 7, 19)), "learn.b") << "its anniversary wins over a show never shown";
    EXPECT_EQ(d.pick(at(3, 8, 19)), "learn.c");
}

TEST(ShowNight, OnlyShowsTheCastCanPlayOnAStageThatHasTheirPiece) {
    ShowNightDesk d;
    EXPECT_EQ(ShowNight::showCast(d.f.brain.household).size(), 3u) << "the stray and the boxed pet take no part";
    // The first needs four pets and the second has a piece the stage lacks. The third needs
    // exactly the three there are, so the minimum is inclusive.
    d.catalog.shows = {learning("learn.big", 4), learning("learn.opera", 2, "opera"), learning("learn.fits", 3)};
    EXPECT_EQ(d.pick(at(3, 7, 19)), "learn.fits");
    d.catalog.shows.pop_back();
    EXPECT_EQ(d.pick(at(3, 7, 19)), "none");
}

TEST(ShowNight, MonthDaysAreLocalAndTheTieBreakIsFnv1a) {
    EXPECT_EQ(ShowNight::monthDay(at(3, 7, 23, 59), utc), "03-07");
    // 23:59 UTC is 08:59 the next morning in Tokyo, so the same moment has another month day
    // there.
    EXPECT_EQ(ShowNight::monthDay(at(3, 7, 23, 59), *core::Calendar::inTimeZone("Asia/Tokyo")), "03-08");
    // An empty text returns FNV-1a's starting value unchanged. Another hash would shift which show
    // falls on which day.
    EXPECT_EQ(core::stableHash(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(core::stableHash("a"), 0xaf63dc4c8601ec8cULL);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
