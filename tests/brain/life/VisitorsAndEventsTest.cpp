/*
 * Puts stray visits, check-in state and event progress through JSON and back, then damages one key
 * at a time and expects decoding to fail at a named place. A damage case is a label, an edit to
 * the written JSON and the expected path. The two larger check-in tests share one filled state,
 * and the edits index into its values, so changing that state can break the expected paths.
 */
#include "brain/fixtures/BrokenJsonCases.hpp"
#include "brain/household/CheckInState.hpp"
#include "brain/household/EventProgress.hpp"
#include "brain/life/visits/StrayVisit.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::expectEachCaseFails;
using testing::expectRoundTrip;

const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

CheckInState busyCheckIn() {
    CheckInState state;
    state.claimedDays = {3, 4, 5, 7};
    // Zero is a set value here and is written, while the empty state leaves this key out.
    state.catchUpWeek = 0;
    state.lostAndFound = {"pumpkin hat", "candy corn"};
    state.lostAndFoundClaimDay = 6;
    // The repeated "treat pack" must survive the round trip, which a set would not allow.
    state.claimedItems = {"treat pack", "scarf", "treat pack"};
    state.eventClaims = {{"harvest", {0, 2}}, {"winter", {}}};
    return state;
}

TEST(StrayVisit, RoundTripsAndNeedsNumbersWhereNumbersGo) {
    // The half second in the date checks that fractions of a second survive.
    const StrayVisit visit{"alley-cat", 9, core::Date{1705416060.5}, true, 2, false, false};
    expectRoundTrip(visit);
    expectEachCaseFails(visit, {
                                   {"feeds as text", [](core::Json& j) { j["feeds"] = "2"; }, "feeds"},
                                   {"no gone", [](core::Json& j) { j.erase("gone"); }, "gone"},
                                   {"stray id as number", [](core::Json& j) { j["strayID"] = 7; }, "strayID"},
                               });
}

TEST(CheckInState, EmptyStateWritesEmptyCollectionsAndNoOptionals) {
    const CheckInState empty;
    EXPECT_EQ(core::encodeText(empty).value(),
              R"({"claimedDays":[],"claimedItems":[],"eventClaims":{},"lostAndFound":[]})");
    expectRoundTrip(empty);
    // Only eventClaims is left out, so a collection must be present even when it is empty.
    EXPECT_FALSE(core::decodeText<CheckInState>(R"({"claimedDays":[],"claimedItems":[],"lostAndFound":[]})"));
}

TEST(CheckInState, SetsCollapseDuplicatesAndListsKeepOrder) {
    expectRoundTrip(busyCheckIn());
    // Days 5, 3, 5 read as the set {3, 5} and harvest 2, 0, 2 as {0, 2}, but the items stay b, a,
    // b with the repeat.
    const auto read = core::decodeText<CheckInState>(
        R"({"claimedDays":[5,3,5],"claimedItems":["b","a","b"],"eventClaims":{"harvest":[2,0,2]},)"
        R"("lostAndFound":["z","a"]})");
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_EQ(read->claimedDays, (std::set<int>{3, 5}));
    EXPECT_EQ(read->claimedItems, (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(read->eventClaims.at("harvest"), (std::set<int>{0, 2}));
    EXPECT_EQ(read->lostAndFound, (std::vector<std::string>{"z", "a"}));
}

TEST(CheckInState, BrokenObjectsFailAtTheirKey) {
    // Paths reach into nested values: harvest holds {0, 2}, so index 1 is the 2. Its replacement
    // 1.5 is refused, not cut to 1.
    expectEachCaseFails(
        busyCheckIn(),
        {
            {"no event claims", [](core::Json& j) { j.erase("eventClaims"); }, "eventClaims"},
            {"event claims as array", [](core::Json& j) { j["eventClaims"] = core::Json::array(); },
             "eventClaims"},
            {"fractional event day", [](core::Json& j) { j["eventClaims"]["harvest"][1] = 1.5; },
             "eventClaims.harvest[1]"},
            {"day as text", [](core::Json& j) { j["claimedDays"][0] = "3"; }, "claimedDays[0]"},
            {"catch-up week as text", [](core::Json& j) { j["catchUpWeek"] = "0"; }, "catchUpWeek"},
            {"no claimed items", [](core::Json& j) { j.erase("claimedItems"); }, "claimedItems"},
        });
}

TEST(EventProgress, NewProgressHasNoPickNoFinalistsNoReminder) {
    const EventProgress fresh = EventProgress::make("harvest", 20);
    EXPECT_EQ(core::encodeText(fresh).value(),
              R"({"eventID":"harvest","finalists":[],"remindShowNight":false,"startDay":20})");
    expectRoundTrip(fresh);

    // The finalists and the pick must be filled before the edits below can damage them.
    EventProgress finale = fresh;
    finale.finalists = {kMo, kBo};
    finale.finalePick = kBo;
    finale.remindShowNight = true;
    expectRoundTrip(finale);
    expectEachCaseFails(finale,
                        {
                            {"bad finalist", [](core::Json& j) { j["finalists"][0] = "Mo"; }, "finalists[0]"},
                            {"no finalists", [](core::Json& j) { j.erase("finalists"); }, "finalists"},
                            {"pick as number", [](core::Json& j) { j["finalePick"] = 1; }, "finalePick"},
                        });
}

} // namespace
} // namespace kobble::brain
