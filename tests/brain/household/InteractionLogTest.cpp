/*
 * Checks the stored form of single interactions and of a day's activity counters, along with the
 * half-hour rule that decides whether the user showed up. Valid values go through a round trip,
 * and broken ones are made by editing one key of a valid object and expecting an error at that
 * key.
 */
#include "brain/fixtures/BrokenJsonCases.hpp"
#include "brain/pets/DayActivity.hpp"
#include "brain/household/InteractionRecord.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::expectEachCaseFails;
using testing::expectRoundTrip;

const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");

// The minutes 95.5 and 20.25 have exact binary forms, so equality after a round trip does not
// hinge on rounding.
DayActivity busyDay() {
    DayActivity day{.day = 12, .weekday = 3};
    day.activeMinutes = 95.5;
    day.activeAfterMidnight = true;
    day.activeAfter10PM = 20.25;
    day.darkMinutes = 12;
    day.meetings = 4;
    day.focusSessions = 2;
    day.breaksAccepted = 1;
    day.longFullScreenSessions = 1;
    day.quietHoursOn = true;
    day.brbPresses = 3;
    return day;
}

TEST(InteractionRecord, OptionalPetAndDetailAreLeftOutWhenEmpty) {
    const InteractionRecord spray{4, InteractionRecord::Kind::spray, std::nullopt, std::nullopt};
    // An empty optional leaves no key behind, not even a null. Reading is more lenient: the last
    // check of this test takes explicit nulls as empty.
    EXPECT_EQ(core::encodeText(spray).value(), R"({"day":4,"kind":"spray"})");
    expectRoundTrip(spray);
    expectRoundTrip(InteractionRecord{8, InteractionRecord::Kind::throw_, kBo, std::nullopt});
    expectRoundTrip(InteractionRecord{8, InteractionRecord::Kind::makeUp, std::nullopt, "split"});
    EXPECT_EQ(core::decodeText<InteractionRecord>(R"({"day":4,"kind":"spray","pet":null,"detail":null})"),
              spray);
}

TEST(InteractionRecord, KindIdsAreExact) {
    // The enumerator ends in an underscore because throw is a C++ keyword. The stored id goes
    // without it.
    EXPECT_EQ(core::encodeText(InteractionRecord::Kind::throw_).value(), R"("throw")");
    EXPECT_EQ(core::enumFromId<InteractionRecord::Kind>("fightEnd"), InteractionRecord::Kind::fightEnd);
    // Pet and detail may be absent, but a value of the wrong type in them still fails the whole
    // record and is not treated as empty.
    expectEachCaseFails(InteractionRecord{1, InteractionRecord::Kind::pet, kBo, std::nullopt},
                        {
                            {"past tense", [](core::Json& j) { j["kind"] = "petted"; }, "kind"},
                            {"no kind", [](core::Json& j) { j.erase("kind"); }, "kind"},
                            {"no day", [](core::Json& j) { j.erase("day"); }, "day"},
                            {"day as text", [](core::Json& j) { j["day"] = "1"; }, "day"},
                            {"pet not an id", [](core::Json& j) { j["pet"] = "Bo"; }, "pet"},
                            {"detail as number", [](core::Json& j) { j["detail"] = 2; }, "detail"},
                        });
}

TEST(DayActivity, NewDayIsEmptyAndShowedUpAtHalfAnHour) {
    DayActivity day{.day = 12, .weekday = 3};
    EXPECT_EQ(day.activeMinutes, 0);
    EXPECT_FALSE(day.showedUp());
    day.activeMinutes = 29.9;
    EXPECT_FALSE(day.showedUp());
    // The limit is inclusive: 29.9 minutes fall short and exactly 30 are enough.
    day.activeMinutes = 30;
    EXPECT_TRUE(day.showedUp());
}

TEST(DayActivity, RoundTripsAndRejectsBrokenObjects) {
    expectRoundTrip(busyDay());
    expectRoundTrip(DayActivity{.day = 1, .weekday = 7});
    // Types are not converted into one another: true is no number of minutes, 1 is no flag, and
    // 1.5 meetings are not rounded. A missing counter is an error too and does not default to 0.
    expectEachCaseFails(
        busyDay(),
        {
            {"minutes as flag", [](core::Json& j) { j["activeAfter10PM"] = true; }, "activeAfter10PM"},
            {"no brb presses", [](core::Json& j) { j.erase("brbPresses"); }, "brbPresses"},
            {"flag as number", [](core::Json& j) { j["quietHoursOn"] = 1; }, "quietHoursOn"},
            {"fractional count", [](core::Json& j) { j["meetings"] = 1.5; }, "meetings"},
            {"no weekday", [](core::Json& j) { j.erase("weekday"); }, "weekday"},
        });
}

} // namespace
} // namespace kobble::brain
