/*
 * Checks what is left of the last opp visit and of the petitions after a damaged save has been
 * loaded. Decoding refuses values of the wrong form, and boundRestoredOpp then works on the
 * decoded household in place, clamping counts, trimming day lists and removing entries under
 * unusable keys. Day 40 of the small household is the point from which the age of victim days is
 * measured.
 */
#include "brain/fixtures/FullRecords.hpp"
#include "brain/household/Household.hpp"
#include "brain/life/justice/Petition.hpp"
#include "brain/opps/RestoredOpp.hpp"
#include "core/Log.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::id;

// Two pets, ids 1 and 2, on pet day 40.
Household twoPetsOnDay40() {
    Household household = Household::make(id(99), testing::kAt);
    household.day = 40;
    for (int n = 1; n <= 2; ++n) {
        Pet pet;
        pet.id = id(n);
        household.zida.push_back(pet);
    }
    return household;
}

TEST(RestoredOpp, OnlyExactKindIdsAndWholeCountsRead) {
    struct Case {
        const char* json;
        bool reads;
    };
    // Kind ids are neither trimmed nor matched without regard to case. 1e999 is beyond the range
    // of a double, 2.5 is no whole day, and visits has no default when it is missing.
    const Case cases[] = {
        {R"({"opp":"lion","day":3,"visits":2,"outcome":"shooed"})", true},
        {R"({"opp":"Lion","day":3,"visits":2,"outcome":"shooed"})", false},
        {R"({"opp":"lion ","day":3,"visits":2,"outcome":"shooed"})", false},
        {R"({"opp":"trex","day":3,"visits":1e999,"outcome":"shooed"})", false},
        {R"({"opp":"fox","day":2.5,"visits":2,"outcome":"shooed"})", false},
        {R"({"opp":"fox","day":3,"outcome":"shooed"})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(core::decodeText<OppRecord>(c.json).has_value(), c.reads) << c.json;
}

TEST(RestoredOpp, VictimDaysKeepPetIdsAndAtMostFourteenDaysFromTheLastTwoWeeks) {
    Household household = twoPetsOnDay40();
    std::vector<int> flood;
    for (int day = 0; day < 10000; ++day) flood.push_back(day);
    // For pet 2, day 27 is the oldest that stays and 26 is too old. Day 41 is kept although it
    // lies one day ahead, and the second 40 is a duplicate. 40 - INT_MIN does not fit an int, so
    // an age taken by plain subtraction would overflow.
    household.lastOpp = OppRecord{.opp = content::OppKind::lion,
                                  .day = 39,
                                  .visits = 3,
                                  .outcome = "shooed",
                                  .victimDays = std::map<std::string, std::vector<int>>{
                                      {id(1).text(), flood},
                                      {id(2).text(), {40, 27, 26, 41, INT_MIN, 40}},
                                      {id(50).text(), {40}},
                                      {"not a pet", {40}},
                                      {"a1b2c3d4-0000-4000-8000-100000000002", {40}},
                                  }};
    std::vector<std::string> lines;
    const auto before = core::setLogSink(
        [&](core::LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    opps::boundRestoredOpp(household);
    // The sink refers to the local list of lines, so it has to be replaced before the test
    // returns.
    core::setLogSink(before);

    std::vector<int> lastFourteen;
    // Days 27 to 40 fill all fourteen places. In the flood, day 41 comes after them and finds the
    // list full.
    for (int day = 27; day <= 40; ++day) lastFourteen.push_back(day);
    // A pet that moved out keeps its days: it may come back.
    const std::map<std::string, std::vector<int>> kept{
        {id(1).text(), lastFourteen}, {id(2).text(), {40, 27, 41}}, {id(50).text(), {40}}};
    EXPECT_EQ(household.lastOpp->victimDays, kept);
    // The sum is 9986 days from the flood, 3 from pet 2, and 1 from each of the two unusable keys.
    // The lower-case id counts as unusable.
    EXPECT_EQ(lines, std::vector<std::string>{"dropped 9991 opp victim days on reading"});

    // A record that keeps to the bounds reads back as it was.
    const Household bounded = household;
    // A second pass must change nothing, or a household would lose data with each load.
    opps::boundRestoredOpp(household);
    EXPECT_EQ(household, bounded);
}

TEST(RestoredOpp, DayAndRunOfVisitsStayWhereVisitsCouldHavePutThem) {
    struct Case {
        int day, visits;
        int keptDay, keptVisits;
    };
    // The run of visits is held between 1 and maxOppRun. A negative day becomes 0, while a day far
    // ahead stays as it is.
    const Case cases[] = {
        {39, 3, 39, 3},
        {INT_MAX, INT_MAX, INT_MAX, opps::maxOppRun},
        {INT_MIN, INT_MIN, 0, 1},
        {-1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Household household = twoPetsOnDay40();
        household.lastOpp = OppRecord{.opp = content::OppKind::fox, .day = c.day, .visits = c.visits, .outcome = "bored"};
        opps::boundRestoredOpp(household);
        EXPECT_EQ(household.lastOpp->day, c.keptDay) << c.day;
        EXPECT_EQ(household.lastOpp->visits, c.keptVisits) << c.visits;
        // A record without victim days must not gain an empty map.
        EXPECT_FALSE(household.lastOpp->victimDays);
    }
}

// The harness's seeds: a kind spelt as a name, and a victim with ten thousand days.
TEST(RestoredOpp, TheSeedsOfTheHouseholdHarnessReadAsTheyShould) {
    const auto text = [](const char* name) {
        // The path starts at the source directory supplied by the build, so the test does not
        // depend on where it is run from.
        std::ifstream in(std::filesystem::path(KOBBLE_SOURCE_DIR) / "fuzz/corpus/household" / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_FALSE(decodeHousehold(text("lastopp-kind-Lion.json")));
    auto flooded = decodeHousehold(text("lastopp-10000-days.json"));
    ASSERT_TRUE(flooded) << flooded.error().describe();
    // Decoding alone lets the long list through. The bounds checked below hold after this second
    // step.
    opps::boundRestoredOpp(*flooded);
    const auto& victims = *flooded->lastOpp->victimDays;
    ASSERT_EQ(victims.size(), 1u) << "the key in lower case goes";
    EXPECT_EQ(victims.begin()->second.size(), opps::victimDaysKept);
    EXPECT_EQ(flooded->lastOpp->visits, opps::maxOppRun);
}

TEST(RestoredOpp, PetitionsKeepTheirOwnKeysAndWhatComplaintsCouldHaveWritten) {
    Household household = twoPetsOnDay40();
    const auto petition = [](int n) { return Petition::started(id(n), 35); };
    Petition wild = petition(1);
    // The counts below are outside what is kept: -4 is raised to 0 and 9 is lowered to 3. The
    // infinite time is removed, while the extreme days stay.
    wild.unhandled = -4;
    wild.complaints = 9;
    wild.lastIncidentDay = INT_MIN;
    wild.nextComplaintAt = core::Date{std::numeric_limits<double>::infinity()};
    wild.restUntilDay = INT_MAX;
    wild.vacationDays = {INT_MIN, 5, 11, 20, 30, 41};
    Petition fine = petition(2);
    // Three complaints are the most that is kept, so this petition sits right at the limit and
    // must come back unchanged.
    fine.complaints = 3;
    fine.restUntilDay = 54;
    fine.vacationDays = {11, 40};
    fine.nextComplaintAt = testing::kAt;
    std::string lower = id(1).text();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The last two entries are sound petitions under the wrong key: one has pet 1's id in lower
    // case, the other files pet 1's petition under id 7.
    household.petitions = std::map<std::string, Petition>{
        {id(1).text(), wild}, {id(2).text(), fine}, {lower, petition(1)}, {id(7).text(), petition(1)}};
    opps::boundRestoredOpp(household);

    ASSERT_TRUE(household.petitions);
    const auto& book = *household.petitions;
    EXPECT_EQ(book.size(), 2u) << "a key in lower case or under another pet's id goes";
    const Petition& bounded = book.at(id(1).text());
    EXPECT_EQ(bounded.unhandled, 0);
    EXPECT_EQ(bounded.complaints, 3);
    EXPECT_EQ(bounded.nextComplaintAt, std::nullopt);
    EXPECT_EQ(bounded.lastIncidentDay, INT_MIN) << "days are kept: every reader compares them in 64 bits";
    EXPECT_EQ(bounded.restUntilDay, INT_MAX);
    EXPECT_EQ(bounded.vacationDays, wild.vacationDays);
    EXPECT_EQ(book.at(id(2).text()), fine);

    // When no entry is left, the optional itself is cleared, so the household does not hold an
    // empty map.
    household.petitions = std::map<std::string, Petition>{{"not a pet", petition(1)}};
    opps::boundRestoredOpp(household);
    EXPECT_EQ(household.petitions, std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
