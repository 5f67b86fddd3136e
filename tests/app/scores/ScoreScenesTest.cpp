/*
 * Plays score alerts through ScoreScenes against a fake stage and cast, and checks what reaches
 * the stage and what follows. An alert may become a party or, failing that, a sports moment in
 * which pets are happy or sad by the side they cheer for. A final also records a result with the
 * brain, brings the league table later and lets the happy pets dance. The Scenes fixture ties
 * these together, and its stage can be told to refuse either kind of scene.
 */
#include "app/scores/ScoreScenes.hpp"
#include "app/fixtures/ScoresRig.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "helpers/scores/TeamPalette.hpp"
#include "stage/hooks/StageScenes.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Kind = stage::SportsMoment::Kind;
using Style = stage::SportsMoment::Style;

// The stage as the score scenes meet it: what it was asked to play, and whether it plays it.
struct Stage final : stage::StageScenes {
    // These switches decide only the answer. A request is noted before it is refused, so a test
    // can still look at what was asked for.
    bool playsParties = true;
    bool playsMoments = true;
    std::vector<stage::PartyMoment> parties;
    std::vector<stage::SportsMoment> moments;
    std::vector<std::vector<core::Uuid>> dances;
    bool playParty(const stage::PartyMoment& party) override {
        parties.push_back(party);
        return playsParties;
    }
    bool playSportsMoment(const stage::SportsMoment& moment) override {
        moments.push_back(moment);
        return playsMoments;
    }
    bool dance(std::optional<stage::DanceRoutine>, const std::optional<std::vector<core::Uuid>>& pets) override {
        // A dance called without a list of pets is noted as an empty list.
        dances.push_back(pets.value_or(std::vector<core::Uuid>{}));
        return true;
    }
};

// The cast as the score scenes meet it: the household's pets out are on the stage, and each call
// that brings the rest out is noted.
struct Cast final : CastPresence {
    // Held by reference, so pets added or removed after the cast was built are seen at the next
    // call.
    const brain::Household& household;
    std::vector<double> calls;
    explicit Cast(const brain::Household& household) : household(household) {}
    std::vector<brain::Pet> onStageZida() const override { return household.outZida(); }
    stage::StagePet stagePet(const brain::Pet& pet) const override { return {.id = pet.id, .name = pet.name}; }
    void callEveryoneIn(double seconds) override { calls.push_back(seconds); }
    void endCallIn() override {}
};

struct Scenes {
    // The order of the members matters: the cast needs the rig's household, the references below
    // need the cast and the rig, and the scenes need all of them. Members are destroyed in reverse
    // order, so the scenes go first.
    Stage stage; // first: it outlives the hooks it is installed in
    test::ScoresRig rig;
    Cast cast{rig.household};
    std::vector<double>& calls = cast.calls;
    std::vector<std::string>& announced = rig.announced;
    bool& cardShowing = rig.showingCard;
    // Every style left to chance is the first of its choices.
    ScoreScenes scenes{rig.doors(), rig.scores, cast, UniformDraw([] { return 0.0; })};
    core::Uuid fan = rig.addPet("Fan", brain::PetStatus{brain::petstatus::Out{}}, "yours");
    core::Uuid rival = rig.addPet("Rival", brain::PetStatus{brain::petstatus::Out{}}, "rival");

    Scenes() {
        rig.stageHooks.install(stage);
        // The id matches the homeID that params() supplies, so the home side is the followed team
        // in these alerts.
        rig.follow({{.id = "h1", .tla = "HAR", .name = "Harbour", .league = "PL"}});
    }

    bool play(std::map<std::string, std::string> params) {
        const core::Date now = rig.now();
        // The title and body are the same whatever the kind, which is why even a card or a second
        // half is announced as "GOAL. Harbour 1–0".
        helpers::HelperAlert alert = helpers::HelperAlert::make("scores", "k", helpers::Urgency::normal,
                                                                {.title = "GOAL", .body = "Harbour 1–0"}, now, now);
        alert.params = std::move(params);
        return scenes.playScoreScene(alert);
    }
};

// Gives a complete alert except for kind, yours and side, which the caller adds. Entries in `more`
// replace those of the base, so a test can also change the scoreline.
std::map<std::string, std::string> params(std::map<std::string, std::string> more) {
    std::map<std::string, std::string> base{{"scoreline", "HAR 1–0 HIL"}, {"home", "Harbour"}, {"away", "Hill"},
                                            {"homeID", "h1"},             {"awayID", "a1"},    {"homeTLA", "HAR"},
                                            {"awayTLA", "HIL"},           {"league", "PL"},    {"game", "g1"}};
    for (auto& [key, value] : more) base[key] = value;
    return base;
}

TEST(ScoreScenes, PlaysNothingWithoutAKindOrAScoreline) {
    Scenes s;
    // These maps go to play() without params(), as that would fill in the scoreline whose absence
    // is being tested.
    EXPECT_FALSE(s.play({{"scoreline", "1–0"}}));
    EXPECT_FALSE(s.play({{"kind", "goal"}}));
    EXPECT_TRUE(s.stage.moments.empty());
    EXPECT_TRUE(s.calls.empty());
}

TEST(ScoreScenes, CheersAndSulksBySideAndPicksTheStyle) {
    const struct {
        std::map<std::string, std::string> params;
        Kind kind;
        Style style;
        bool fanHappy, rivalHappy;
    } cases[] = {
        {params({{"kind", "secondHalf"}}), Kind::kickoff, Style::scoreboard, false, false},
        {params({{"kind", "card"}, {"yours", "home"}, {"side", "away"}, {"style", "Scoreboard"}}), Kind::card,
         Style::scoreboard, true, false},
        {params({{"kind", "goal"}, {"yours", "home"}, {"side", "away"}, {"style", "Commentary"}}), Kind::goal,
         Style::commentary, false, true},
        {params({{"kind", "goal"}, {"yours", "home"}, {"side", "home"}}), Kind::goal, Style::banter, true, false},
    };
    for (const auto& c : cases) {
        Scenes s;
        s.stage.playsParties = false;
        ASSERT_TRUE(s.play(c.params)) << c.params.at("kind");
        const auto& moment = s.stage.moments.back();
        EXPECT_EQ(moment.kind, c.kind);
        EXPECT_EQ(moment.style, c.style) << c.params.at("kind");
        EXPECT_EQ(moment.happy.contains(s.fan), c.fanHappy) << c.params.at("kind");
        EXPECT_EQ(moment.happy.contains(s.rival), c.rivalHappy) << c.params.at("kind");
        // This comes down to the fan being sad exactly when the rival is happy. In the second-half
        // case neither is happy, so the fan must not be sad.
        EXPECT_EQ(moment.sad.contains(s.fan), !c.fanHappy && (c.fanHappy || c.rivalHappy));
        EXPECT_EQ(s.announced, std::vector<std::string>{"GOAL. Harbour 1–0"});
    }
}

TEST(ScoreScenes, BanterWithoutRivalsOnTheStageCelebrates) {
    Scenes s;
    // Takes out the rival, the pet added last. Banter needs both camps, so the style asked for
    // gives way to celebrating.
    s.rig.household.zida.pop_back();
    ASSERT_TRUE(s.play(params({{"kind", "goal"}, {"yours", "home"}, {"side", "home"}, {"style", "Banter"}})));
    EXPECT_EQ(s.stage.moments.back().style, Style::celebrate);
}

TEST(ScoreScenes, AGoalInAnotherSportCarriesItsScoreWordAndNoBug) {
    Scenes s;
    ASSERT_TRUE(s.play(params({{"kind", "goal"}, {"sport", "basketball"}, {"points", "3"}, {"side", "home"}})));
    const auto& moment = s.stage.moments.back();
    EXPECT_EQ(moment.scoreWord, helpers::ScoreLeagues::scoreWord("basketball", 3));
    EXPECT_EQ(moment.points, 3);
    ASSERT_TRUE(moment.team);
    EXPECT_EQ(moment.team->motif, std::nullopt);
    EXPECT_EQ(moment.rivalKit, std::nullopt);
    EXPECT_EQ(moment.scoreBug, std::nullopt);

    // The debugKeeper entry puts the rival in a fixed sky blue and white kit, although the alert
    // holds no colours for the away team.
    ASSERT_TRUE(s.play(params({{"kind", "kickoff"}, {"debugKeeper", "true"}})));
    EXPECT_EQ(s.stage.moments.back().rivalKit, helpers::KitColors::kit(std::string("Sky Blue / White")));
}

TEST(ScoreScenes, AFinalRecordsTheResultPartiesAndBringsTheTable) {
    Scenes s;
    // The separate score fields are what make this a party. Once the stage accepts it, no sports
    // moment is asked for as well.
    ASSERT_TRUE(s.play(params({{"kind", "final"}, {"yours", "home"}, {"side", "home"}, {"scoreline", "HAR 3–0 HIL"},
                               {"homeScore", "3"}, {"awayScore", "0"}})));
    ASSERT_EQ(s.stage.parties.size(), 1U);
    EXPECT_EQ(s.stage.parties[0].word, "BIG WIN!");
    EXPECT_TRUE(s.stage.moments.empty());
    const auto* result = s.rig.acted.back().as<brain::input::SportsResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->yoursWon, true);
    EXPECT_EQ(result->team, "Harbour");
    // The table comes four minutes after the final, so nothing would have been asked for yet
    // without this wait.
    s.rig.advance(240);
    EXPECT_EQ(s.rig.service.asked.back().list, ScoresList::standings);
}

TEST(ScoreScenes, ARefusedFinalStillBringsTheSoccerTableAndADrawRecordsNoWinner) {
    // Both alerts name the same league, so the sport alone decides whether a table is fetched.
    for (const std::string sport : {"soccer", "hockey"}) {
        Scenes s;
        s.stage.playsMoments = false;
        EXPECT_FALSE(s.play(params({{"kind", "final"}, {"yours", "home"}, {"side", ""}, {"sport", sport}})));
        EXPECT_TRUE(s.announced.empty());
        // The result is recorded even though the stage refused the scene. An empty side in a final
        // means a draw, so there is no winner to name and no pet is happy.
        const auto* result = s.rig.acted.back().as<brain::input::SportsResult>();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->yoursWon, std::nullopt);
        EXPECT_TRUE(s.stage.moments.back().happy.empty());
        s.rig.advance(240);
        EXPECT_EQ(s.rig.service.asked.size(), sport == "soccer" ? 1U : 0U) << sport;
    }
}

TEST(ScoreScenes, TheHappyPetsDanceAfterAFinalUnlessACardIsUp) {
    for (const bool card : {false, true}) {
        Scenes s;
        // With parties refused the final is played as a sports moment, and its happy pets are the
        // ones expected to dance.
        s.stage.playsParties = false;
        ASSERT_TRUE(s.play(params({{"kind", "final"}, {"yours", "home"}, {"side", "home"}})));
        // The card goes up only after the scene has started, so the check has to come when the
        // nine seconds are over, not when the dance is planned.
        s.cardShowing = card;
        s.rig.advance(8.9);
        EXPECT_TRUE(s.stage.dances.empty());
        s.rig.advance(0.1);
        EXPECT_EQ(s.stage.dances.size(), card ? 0U : 1U);
        if (!card) {
            EXPECT_EQ(s.stage.dances[0], std::vector{s.fan});
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
