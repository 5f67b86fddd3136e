/*
 * Checks the small value types behind a pet's brushes with justice: time-outs, verdicts, court
 * sentences, court history lines, and the police crew with its text form. The tests build their
 * values inline or from shared fixtures and compare what the methods return, so they need no
 * running brain and no order among themselves. The one piece of shared state is the current
 * localizer: the language test swaps it and has to put English back, because other tests here
 * expect English words.
 */
#include "brain/fixtures/FullRecords.hpp"
#include "brain/life/justice/CourtEntry.hpp"
#include "brain/life/justice/OfficerPet.hpp"
#include "brain/life/justice/PetCase.hpp"
#include "brain/pets/Pet.hpp"
#include "content/household/PoliceCrew.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OfficerRank;
using content::PoliceCrew;

// A fixed instant rather than the clock, so the offsets below give the same results on every run.
const core::Date since = core::Date::fromSeconds(1'000'000);

// Sets the two times and leaves the other members at their defaults. A length of 0 gives a
// time-out whose end equals its start, the edge case that the tests on rounding and progress rely
// on.
TimeOut sitting(double seconds) {
    return TimeOut{.since = since, .until = since.adding(seconds)};
}

TEST(CaseRecords, ATimeOutCountsWholeMinutesHalvesUp) {
    // 90 seconds are 1.5 minutes and give 2, while 89 give 1. The 30-second row matters most: half
    // a minute must give 1, where rounding halves to the even number would give 0.
    const std::pair<double, int> lengths[] = {{90, 2}, {89, 1}, {29, 0}, {30, 1}, {600, 10}, {0, 0}};
    for (const auto& [seconds, minutes] : lengths) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(sitting(seconds).minutes(), minutes);
    }
}

TEST(CaseRecords, ProgressAndTimeLeftStayInTheirRange) {
    const TimeOut minute = sitting(60);
    // Asking five seconds before the start gives 0, not a negative share, and 61 seconds into a
    // minute gives 1, not more. In between it is elapsed time over length: 15 of 60 seconds is
    // 0.25.
    EXPECT_EQ(minute.progress(since.adding(-5)), 0);
    EXPECT_DOUBLE_EQ(minute.progress(since.adding(15)), 0.25);
    EXPECT_EQ(minute.progress(since.adding(61)), 1);
    // With a length of zero there is nothing to divide by, so the result has to be a settled 1,
    // even for a moment before the start.
    EXPECT_EQ(sitting(0).progress(since.adding(-5)), 1) << "a sentence that ends where it starts is over";
    // 60 - 45 leaves 15 seconds; at 90 seconds the answer is 0 rather than -30.
    EXPECT_EQ(minute.remaining(since.adding(45)), 15);
    EXPECT_EQ(minute.remaining(since.adding(90)), 0);
}

TEST(CaseRecords, VerdictsNameTheirStatusSceneWordAndStool) {
    // One row per verdict, with what three separate functions must say of it. A backfired case
    // also ends on the stool, so the stool does not follow from the time-out verdict alone.
    const struct {
        CaseVerdict verdict;
        CaseStatus status;
        std::string_view word;
        bool stool;
    } rows[] = {
        {CaseVerdict::dismissed, CaseStatus::dismissed, "dismissed", false},
        {CaseVerdict::warning, CaseStatus::warning, "warning", false},
        {CaseVerdict::timeOut, CaseStatus::timeOut, "timeout", true},
        {CaseVerdict::settled, CaseStatus::settled, "settled", false},
        {CaseVerdict::backfired, CaseStatus::backfired, "backfired", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(core::enumId(row.verdict));
        EXPECT_EQ(statusOf(row.verdict), row.status);
        // Verdict and status are separate enums whose ids must match, so renaming a value in one
        // of them has to be done in the other as well.
        EXPECT_EQ(core::enumId(row.status), core::enumId(row.verdict)) << "a verdict's status has its name";
        // The scene word may differ from the id: for a time-out the scene says "timeout", while
        // the stored status is "timeOut".
        EXPECT_EQ(sceneWord(row.verdict), row.word);
        EXPECT_EQ(sendsToStool(row.verdict), row.stool);
        // A verdict closes the case, so no status reached through statusOf may still count as
        // alive.
        EXPECT_FALSE(isAlive(row.status));
    }
    EXPECT_EQ(core::enumFromId<CaseStatus>("timeout"), std::nullopt) << "the scene word is no status";
    EXPECT_EQ(label(CaseRuling::settle), "Settle it");
}

TEST(CaseRecords, SentencesAndTheirLengths) {
    // A second chance carries no sentence, so callers must be ready for an empty result before
    // they ask for its length.
    EXPECT_EQ(sentenceOf(CourtRuling::secondChance), std::nullopt);
    EXPECT_EQ(sentenceOf(CourtRuling::service), SentenceKind::service);
    EXPECT_EQ(sentenceOf(CourtRuling::grounded), SentenceKind::grounded);
    // Both 30 and 120 minutes are allowed and 121 is not, which makes the upper end inclusive.
    EXPECT_TRUE(sentenceMinutes(SentenceKind::grounded).contains(30));
    EXPECT_TRUE(sentenceMinutes(SentenceKind::grounded).contains(120));
    EXPECT_FALSE(sentenceMinutes(SentenceKind::grounded).contains(121));
    EXPECT_FALSE(sentenceMinutes(SentenceKind::stool).contains(11));
    EXPECT_FALSE(sentenceMinutes(SentenceKind::service).contains(19));
    // Being let out early, petted or cheered counts like serving the full time; a time-out that
    // was interrupted, or whose pet is gone, does not.
    const std::pair<TimeOutEnd, bool> ends[] = {
        {TimeOutEnd::served, true},      {TimeOutEnd::letOut, true},       {TimeOutEnd::petted, true},
        {TimeOutEnd::cheered, true},     {TimeOutEnd::interrupted, false}, {TimeOutEnd::gone, false},
    };
    for (const auto& [how, makesUp] : ends) EXPECT_EQ(mayMakeUp(how), makesUp) << core::enumId(how);
}

TEST(CaseRecords, ACourtEntryReadsAsOneLineOfHistory) {
    const CourtEntry entry{.day = 7, .ruling = CourtRuling::service, .judge = "Maple"};
    // The argument is today's day number: 10 - 7 gives the three days.
    EXPECT_EQ(entry.line(10), "Community service · Judge Maple · 3 days ago");
    // Here 6 - 7 is -1, which must read as today and not as a negative count.
    EXPECT_EQ(entry.when(6), "today") << "an entry dated after today";
}

TEST(CaseRecords, ACourtEntrysDaysAgoTakeTheLanguagesForms) {
    const struct {
        // Day 7 seen from day 9 is two days ago and from day 12 five. Russian needs a different
        // word form for 2 and 5, Arabic has a dual without a numeral, and German puts the noun in
        // the dative plural.
        const char* language;
        int today;
        const char* when;
    } cases[] = {{"ru", 9, "2 дня назад"}, {"ru", 12, "5 дней назад"}, {"ar", 9, "قبل يومين"}, {"de", 12, "vor 5 Tagen"}};
    const CourtEntry entry{.day = 7, .ruling = CourtRuling::service, .judge = "Maple"};
    for (const auto& c : cases) {
        content::Localizer::setCurrent(content::Translations::load(KOBBLE_SOURCE_DIR "/content", c.language));
        // The text depends on the localizer that is current during the call, so it is taken first,
        // English is restored, and only then is it compared.
        const std::string when = entry.when(c.today);
        content::Localizer::setCurrent(content::Translations::english());
        EXPECT_EQ(when, c.when) << c.language << " " << c.today;
    }
}

TEST(CaseRecords, ACrewTravelsAsTextAndComesBackWhole) {
    const PoliceCrew crew = testing::fullCrew();
    const std::string text = crew.encoded();
    // The search covers values as well as separators, so the sample crew must not hold a name with
    // a space.
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
    EXPECT_EQ(PoliceCrew::decoded(text), crew);

    // Sergeant and judge are optional: a text without their keys still decodes, into a crew where
    // both are empty.
    core::Json plain = core::Json::parse(text);
    plain.erase("sergeant");
    plain.erase("judge");
    const auto bare = PoliceCrew::decoded(plain.dump());
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->sergeant || bare->judge);
}

TEST(CaseRecords, AStringThatIsNoSoundCrewGivesNone) {
    // Pads the sample to nine by repeating its first officer, so the sample needs at least one.
    // Repeated officers are no reason to refuse a crew, as the accepted eight show.
    core::Json nine = core::Json::parse(testing::fullCrew().encoded());
    while (nine["officers"].size() < 9) nine["officers"].push_back(nine["officers"][0]);
    core::Json eight = nine;
    // Index 8 is the ninth officer, which leaves indexes 0 to 7.
    eight["officers"].erase(8);
    ASSERT_TRUE(PoliceCrew::decoded(eight.dump())) << "eight officers are still a crew";

    core::Json empty = nine;
    empty["officers"] = core::Json::array();
    // This and the padded text start from the accepted eight, so each differs from a good crew in
    // one respect only.
    core::Json slowless = eight;
    slowless.erase("slow");
    core::Json padded = eight;
    // The note alone is as long as the limit, so the whole text exceeds it however short the rest
    // is.
    padded["note"] = std::string(PoliceCrew::maxEncodedBytes, 'x');

    const std::pair<std::optional<std::string>, std::string_view> broken[] = {
        {std::nullopt, "no text"},
        {"", "empty"},
        {"{\"vehicle\":", "cut short"},
        {empty.dump(), "no officers"},
        {nine.dump(), "nine officers"},
        {slowless.dump(), "no slow"},
        {padded.dump(), "over 8 KB"},
        {R"({"vehicle":"bus","officers":[],"slow":false})", "no such vehicle"},
    };
    for (const auto& [text, why] : broken) EXPECT_EQ(PoliceCrew::decoded(text), std::nullopt) << why;
}

TEST(CaseRecords, AnOfficerVisitsAsAPetNamedByItsTitle) {
    const content::PoliceOfficer maple{testing::officer(0, OfficerRank::pilot)};
    const Pet pet = asPet(maple, 7, since);
    // The visiting pet keeps the officer's id, so both can be matched; its name, by contrast, is
    // put together from the rank's title and the officer's name.
    EXPECT_EQ(pet.id, maple.id);
    EXPECT_EQ(pet.name, "Pilot Maple");
    EXPECT_EQ(pet.coat, "police.otter");
    EXPECT_EQ(pet.traits, (std::vector<std::string>{"peacemaker", "chill", "friendly"}));
    EXPECT_EQ(pet.trust, 5);
    EXPECT_EQ(pet.energy, 80);
    // The day passed to asPet becomes the joining day, and the instant becomes the start of its
    // mood.
    EXPECT_EQ(pet.joinedDay, 7);
    EXPECT_EQ(pet.moodSince, since);
    EXPECT_TRUE(pet.status.is<PetStatus::Home>());
    EXPECT_EQ(content::crewSize(content::PoliceVehicle::truck), 3);
    EXPECT_EQ(content::crewSize(content::PoliceVehicle::chopper), 2);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
