/*
 * Drives the scores model of a ScoresRig through match-day dressing and through the league table
 * that follows a final. Both take the same path: a tick or a wait asks the held service for a
 * list, the test answers by hand, and the result shows up as brain input in rig.acted or as a card
 * in rig.delivered. The tests move time themselves with rig.advance, so a wait can be checked just
 * before and just at its end.
 */
#include "app/fixtures/ScoresRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Status = signals::ScoreGame::Status;

// Gives null when the input is of another kind, so a test can tell "no kits sent" from "an empty
// set of kits sent".
const std::map<core::Uuid, std::string>* kitsOf(const brain::BrainInput& input) {
    const auto* kits = input.as<brain::input::MatchDayKits>();
    return kits ? &kits->kits : nullptr;
}

TEST(MatchDay, DressesTheHouseholdOnceForAFollowedGameWithinTheHour) {
    test::ScoresRig rig;
    const auto fan = rig.addPet("Fan", brain::PetStatus{brain::petstatus::Out{}}, "yours");
    const auto rival = rig.addPet("Rival", brain::PetStatus{brain::petstatus::Out{}}, "rival");
    rig.follow({{.id = "Harbour-id", .tla = "HAR", .name = "Harbour", .league = "PL"}});
    const double now = rig.now().secondsSince1970;
    // Just one of the three qualifies. The postponed game is near enough but has the wrong status,
    // and the game exactly 3600 seconds ahead is still too far off, while 3540 is inside the hour.
    // The followed team plays away in that one, so either side of a game counts.
    rig.games = {test::scoreGame("postponed", now + 60, Status::postponed),
                 test::scoreGame("later", now + 3600, Status::scheduled),
                 test::scoreGame("soon", now + 3540, Status::scheduled, "Hill", "Harbour")};
    rig.scores.matchDayTick();
    // The game is marked as dressed when the tick asks for the colours, before the service has
    // answered.
    EXPECT_EQ(rig.scores.matchDayDressed(), std::set<std::string>{"soon"});
    ASSERT_EQ(rig.service.asked.size(), 1U);
    EXPECT_EQ(rig.service.asked[0].list, ScoresList::teams);
    // Hill-id is listed twice with different colours to pin down which entry is kept.
    rig.service.answer(ScoresReply{200, R"({"teams":[{"id":"Hill-id","colors":"Green / Gold"},{"id":"Hill-id","colors":"Red"}]})"});

    ASSERT_FALSE(rig.acted.empty());
    const auto* kits = kitsOf(rig.acted.back());
    ASSERT_TRUE(kits);
    EXPECT_EQ(kits->at(fan), "kit:#1D4FB8:#FFFFFF") << "no colours stored, no palette entry";
    EXPECT_TRUE(kits->at(rival).starts_with("kit:#")) << "the opponent's colours from the service";
    EXPECT_NE(kits->at(rival), "kit:#FFFFFF:#1B1B1B");
    EXPECT_EQ(rig.scores.leagueColors().at("PL").at("Hill-id"), "Green / Gold") << "the first listing wins";

    // Following the opponent makes the same game match again through its other side. The game's id
    // is already in the dressed set, so the set stays at one.
    rig.follow({{.id = "Hill-id", .tla = "HIL", .name = "Hill", .league = "PL"}});
    rig.scores.matchDayTick();
    EXPECT_EQ(rig.scores.matchDayDressed().size(), 1U) << "a game is dressed for once";
}

TEST(MatchDay, SendsTheKitsEvenWhenNobodyCheersAndFallsBackWithoutColours) {
    test::ScoresRig rig;
    rig.follow({{.id = "Harbour-id", .tla = "HAR", .name = "Harbour", .league = "PL"}});
    // A game that kicked off a minute ago is dressed for as well, so a start missed before
    // kick-off is made up for.
    rig.games = {test::scoreGame("g", rig.now().secondsSince1970 - 60, Status::live)};
    rig.scores.matchDayTick();
    rig.service.answer(ScoresReply{500, ""});
    ASSERT_EQ(rig.acted.size(), 1U);
    EXPECT_TRUE(kitsOf(rig.acted[0])->empty());
    EXPECT_FALSE(rig.scores.leagueColors().contains("PL")) << "a failure is asked again next time";
}

TEST(MatchDay, BringsTheLeagueTableFourMinutesAfterAFinal) {
    test::ScoresRig rig;
    rig.follow({});
    // "yours" picks which side's name and id are looked up in the table, here the home side.
    const std::map<std::string, std::string> final{{"kind", "final"}, {"scoreline", "2–1"}, {"yours", "home"},
                                                   {"league", "PL"},  {"home", "Lions"},     {"homeID", "lions-id"}};
    rig.scores.tableAfterFullTime(final);
    EXPECT_TRUE(rig.service.asked.empty());
    rig.advance(239);
    EXPECT_TRUE(rig.service.asked.empty());
    rig.advance(1);
    ASSERT_EQ(rig.service.asked.size(), 1U);
    EXPECT_EQ(rig.service.asked[0], (test::HeldScores::Asked{ScoresList::standings, "PL"}));
    // The row named "The Lions" comes first, but the row with the matching id wins, which is why
    // the card says 3rd and not 1st.
    rig.service.answer(ScoresReply{200, R"({"table":[{"id":"x","name":"The Lions","rank":1,"points":70},
        {"id":"lions-id","name":"Lions","rank":3,"points":61,"group":"Group A"}]})"});
    ASSERT_EQ(rig.delivered.size(), 1U);
    const auto& card = rig.delivered[0];
    EXPECT_EQ(card.card.title, "Lions are 3rd in the Premier League");
    EXPECT_EQ(card.card.body, "61 pts · Group A");
    EXPECT_EQ(card.card.actions.at(0).label, "Nice");
    EXPECT_EQ(card.validUntil.since(card.createdAt), 600);
    EXPECT_TRUE(card.dedupeKey.starts_with("table-PL-lions-id-"));

    rig.scores.tableAfterFullTime(final);
    rig.advance(240);
    // No row carries lions-id this time, so the lookup falls back to the name, and "Lions FC"
    // still matches "Lions".
    rig.service.answer(ScoresReply{200, R"({"table":[{"id":"y","name":"Lions FC","rank":1,"points":3}]})"});
    ASSERT_EQ(rig.delivered.size(), 2U);
    EXPECT_EQ(rig.delivered[1].card.title, "Lions are 1st in the Premier League") << "found by the name key";
    EXPECT_NE(rig.delivered[1].dedupeKey, rig.delivered[0].dedupeKey);

    // A server error, a body that does not parse, a table without the team and no reply at all
    // each end without a card.
    for (const std::optional<ScoresReply>& reply :
         {std::optional<ScoresReply>(ScoresReply{500, ""}), std::optional<ScoresReply>(ScoresReply{200, "garbage"}),
          std::optional<ScoresReply>(ScoresReply{200, R"({"table":[{"id":"z","name":"Others","rank":1,"points":3}]})"}),
          std::optional<ScoresReply>()}) {
        rig.scores.tableAfterFullTime(final);
        rig.advance(240);
        rig.service.answer(reply);
    }
    EXPECT_EQ(rig.delivered.size(), 2U);

    rig.scores.tableAfterFullTime(final);
    // The connection drops after the final was noted, so it has to be checked when the wait ends,
    // not when it begins.
    rig.online = false;
    rig.advance(240);
    EXPECT_TRUE(rig.service.waiting.empty()) << "offline after the wait: nothing is asked";
}

// What the tests' build asks for at once is the oldest table still waiting, and only once: its
// own wait then asks nothing, while the later final keeps its turn.
TEST(MatchDay, ATableAskedForEarlyIsTheOldestWaitingAndIsNotAskedAgain) {
    test::ScoresRig rig;
    rig.follow({});
    EXPECT_FALSE(rig.scores.showDueTableNow()) << "no final waits";
    const std::map<std::string, std::string> first{{"kind", "final"}, {"scoreline", "2–1"}, {"yours", "home"},
                                                   {"league", "PL"},  {"home", "Lions"},     {"homeID", "lions-id"}};
    std::map<std::string, std::string> second = first;
    second["league"] = "BL1";
    rig.scores.tableAfterFullTime(first);
    // The second final comes 100 seconds after the first, so their waits end at 240 and 340
    // seconds.
    rig.advance(100);
    rig.scores.tableAfterFullTime(second);
    ASSERT_TRUE(rig.scores.showDueTableNow());
    ASSERT_EQ(rig.service.asked.size(), 1U);
    EXPECT_EQ(rig.service.asked[0], (test::HeldScores::Asked{ScoresList::standings, "PL"}));
    rig.service.answer(std::nullopt);
    // This reaches 240 seconds, the end of the first wait. The early request got no reply, yet the
    // table is not asked for again.
    rig.advance(140);
    EXPECT_EQ(rig.service.asked.size(), 1U) << "the first final's own wait finds it taken";
    rig.advance(100);
    ASSERT_EQ(rig.service.asked.size(), 2U);
    EXPECT_EQ(rig.service.asked[1], (test::HeldScores::Asked{ScoresList::standings, "BL1"}));
    EXPECT_FALSE(rig.scores.showDueTableNow());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
