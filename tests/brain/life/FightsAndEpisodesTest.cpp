/*
 * Sends fight, cliffhanger and episode records to JSON and back, then damages a good sample one
 * key at a time. Each damaged case consists of a label, an edit to the sample's JSON and the key
 * that the error has to name. The samples are built by position, so reordering a record's members
 * changes what these tests mean.
 */
#include "brain/fixtures/BrokenJsonCases.hpp"
#include "brain/life/fights/ActiveFight.hpp"
#include "brain/life/fame/Cliffhanger.hpp"
#include "brain/life/fights/EndedFight.hpp"
#include "brain/household/EpisodeSummary.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::expectEachCaseFails;
using testing::expectRoundTrip;

// Written in upper case, the form the encoder uses, so the same text can stand in the expected
// JSON further down.
const core::Uuid kFight = *core::Uuid::parse("16FD2706-8BAF-433B-82EB-8C7FADA847DA");
const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

TEST(ActiveFight, IntervenerIsWrittenOnlyOnceThereIsOne) {
    // The half second, like the other fractions used here, is exact in binary, so an equal date
    // after the trip is no matter of luck.
    ActiveFight fight{kFight, kBo, kMo, core::Date{1705416060.5}, std::nullopt};
    // An absent intervener leaves its key out altogether instead of writing null.
    EXPECT_EQ(core::encodeText(fight).value().find("intervener"), std::string::npos);
    expectRoundTrip(fight);
    fight.intervener = kMo;
    expectRoundTrip(fight);
    // The sample now has an intervener. Being optional excuses a missing key, not a value of the
    // wrong type, so the number 5 must fail.
    expectEachCaseFails(fight,
                        {
                            {"no start", [](core::Json& j) { j.erase("startedAt"); }, "startedAt"},
                            {"bad intervener", [](core::Json& j) { j["intervener"] = 5; }, "intervener"},
                            {"no b", [](core::Json& j) { j.erase("b"); }, "b"},
                        });
}

TEST(EndedFight, NeedsSideTaken) {
    const EndedFight ended{kBo, kMo, core::Date{1705416085.75}, true};
    expectRoundTrip(ended);
    // endedAt is required, so null is an error here and is not read as absent.
    expectEachCaseFails(ended, {
                                   {"no sideTaken", [](core::Json& j) { j.erase("sideTaken"); }, "sideTaken"},
                                   {"null end", [](core::Json& j) { j["endedAt"] = nullptr; }, "endedAt"},
                               });
}

TEST(Cliffhanger, IssueIsOneOfFourIds) {
    const Cliffhanger letter{kBo, Cliffhanger::Issue::letter, 9};
    // Keys come out in alphabetical order, not in member order: the pet is given first and written
    // last.
    EXPECT_EQ(core::encodeText(letter).value(),
              R"({"day":9,"issue":"letter","pet":"0F8FAD5B-D9CB-469F-A165-70867728950E"})");
    expectRoundTrip(letter);
    expectRoundTrip(Cliffhanger{kMo, Cliffhanger::Issue::beef, 2});
    // Ids are matched with their case, so "Letter" is as unknown as "note".
    expectEachCaseFails(letter, {
                                    {"other word", [](core::Json& j) { j["issue"] = "note"; }, "issue"},
                                    {"capitalised", [](core::Json& j) { j["issue"] = "Letter"; }, "issue"},
                                    {"no day", [](core::Json& j) { j.erase("day"); }, "day"},
                                });
}

TEST(EpisodeSummary, EveryFieldCounts) {
    const EpisodeSummary episode{kFight, 3, 14, "The Great Sock Heist", core::Date{1705416060.125}};
    expectRoundTrip(episode);
    EpisodeSummary retitled = episode;
    // Equality must take the title into account; otherwise the round trip above could lose it
    // unnoticed.
    retitled.title = "The Great Sock Heist, Part Two";
    EXPECT_NE(retitled, episode);
    // The text "3" is not converted to a number.
    expectEachCaseFails(episode, {
                                     {"no title", [](core::Json& j) { j.erase("title"); }, "title"},
                                     {"number as text", [](core::Json& j) { j["number"] = "3"; }, "number"},
                                     {"no created", [](core::Json& j) { j.erase("created"); }, "created"},
                                 });
}

} // namespace
} // namespace kobble::brain
