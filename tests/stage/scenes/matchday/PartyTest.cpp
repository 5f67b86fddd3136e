/*
 * Checks the fans' party from its texts up to whole scenes. The pure helpers in party:: are
 * compared with tables; the scene tests fill a PartyMoment in the Party fixture, hand it to
 * playParty and then move time on, reading the result from actors, the recorded sounds and the log
 * counts. A party is either refused at the call, leaving no scene behind, or runs for the piece's
 * seconds plus one. The last test draws the props to pictures.
 */
#include "audio/names/SoundEffect.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/graph/Scene.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/scenes/matchday/FansParty.hpp"
#include "stage/scenes/matchday/PartyTexts.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A beat is 60 divided by the beats per minute, so 100 gives 0.6 seconds; no tempo gives 0.5. When
// the line has a shoot-out, its score is taken in place of the match score, and the hyphen becomes
// an en dash. Digits of other scripts count as digits, and a line without any gives an empty
// score.
TEST(PartyTexts, TheBeatTheScoreAndTheSign) {
    EXPECT_DOUBLE_EQ(party::beat(std::nullopt), 0.5);
    EXPECT_DOUBLE_EQ(party::beat(100), 0.6);
    const std::vector<std::pair<std::string, std::string>> scores{
        {"2-1", "2–1"}, {"1-1 (4-3 pens)", "4–3"}, {"3-3 (4-2 pens)", "4–2"}, {"HOM 12-0 AWY", "12–0"},
        {"7", "7"},     {"no score", ""},          {"", ""},                  {"٢-١", "٢–١"}};
    for (const auto& [line, score] : scores) EXPECT_EQ(party::score(line), score) << line;
    EXPECT_EQ(party::sign("{tla} {score}!", "HOM", "3-3 (4-2 pens)"), "HOM 4–2!");
    // Cut to 18 characters after the score is filled: the en dash and a flag count one each.
    EXPECT_EQ(party::sign("{tla} {score} 🇧🇷 CHAMPIONS!", "HOM", "10-9"), "HOM 10–9 🇧🇷 CHAMPIO");
    // A line with no score fills the placeholder with nothing, so this sign ends up empty.
    EXPECT_EQ(party::sign("{score}", "HOM", "none"), "");
}

TEST(PartyTexts, PyramidsRiseInRowsOfThreeTwoAndOne) {
    // The index is the number of followers, and each list adds up to it: 4 gives 2 + 1 + 1, 5
    // gives 3 + 2. No row is longer than the one before it, so a pet always has somebody to stand
    // on.
    const std::vector<std::vector<int>> rows{{}, {1}, {1, 1}, {2, 1}, {2, 1, 1}, {3, 2}, {3, 2, 1}, {3, 2, 1, 1}};
    for (int followers = 0; followers < static_cast<int>(rows.size()); ++followers)
        EXPECT_EQ(party::pyramidRows(followers), rows[followers]) << followers;
}

// Pets 0 … pets-1 on one floor; the first `fans` are the club's, the rest the rival's.
struct Party : test::SportsWorld {
    // The piece names no tempo, so it runs on the default beat. Happy and sad split the pets
    // without overlap here; tests that want an overlap or a bystander assign the two sets again.
    Party(int fans, int pets) : SportsWorld(1920, pets) {
        moment.piece = content::PartyPiece{.id = "test.party", .name = "Test Party", .seconds = 4, .formation = "wall"};
        moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F"};
        moment.word = "GOAL!";
        moment.scoreline = "3-3 (4-2 pens)";
        for (int n = 0; n < pets; ++n) (n < fans ? moment.happy : moment.sad).insert(pet(n));
    }
    // Changed freely by the tests before playParty; the fixture's own values already make a
    // playable party.
    PartyMoment moment;
    long played(audio::SoundEffect effect) const { return std::ranges::count(app.sounds, effect); }
};

TEST(Parties, ThePartyIsRefusedWhenTheStageCannotPlayIt) {
    Party f(1, 2);
    f.stage.reduceMotion = true;
    EXPECT_FALSE(f.sports.playParty(f.moment));
    f.stage.reduceMotion = false;
    // A piece the celebrations' bounds leave out would beat and dance on without end.
    for (const auto& [seconds, bpm] : {std::pair{1e308, std::optional<double>()}, std::pair{0.0, std::optional<double>()},
                                       std::pair{12.0, std::optional(1e9)}, std::pair{12.0, std::optional(-5.0)}}) {
        PartyMoment unbounded = f.moment;
        unbounded.piece.seconds = seconds;
        unbounded.piece.bpm = bpm;
        EXPECT_FALSE(f.sports.playParty(unbounded)) << seconds;
    }
    // With both pets boxed, nobody is left who could take part.
    for (const core::Uuid& pet : {f.pet(0), f.pet(1)}) f.stage.actor(pet)->mode = mode::Boxed{};
    EXPECT_FALSE(f.sports.playParty(f.moment));
    // One log entry for each refusal: reduced motion, the four pieces out of bounds and the boxed
    // pets, 1 + 4 + 1 = 6.
    EXPECT_EQ(f.count("party test.party"), 6);
    EXPECT_FALSE(f.sports.sportsSceneRunning());
}

// A show or another feature's scene holding the stage, as the stage's scenes tell it.
struct BusyScenes : StageScenes {
    bool sportsSceneRunning() const override { return true; }
};

TEST(Parties, WhileAnySceneRunsThePartyTakesNoFloor) {
    Party f(1, 2);
    core::PCG32 confetti = core::PCG32::seeded(1, 2);
    const BusyScenes busy;
    // The two parties differ only in the scenes they ask, busy here and noShows below. The second
    // one accepting the same moment shows that the running scene alone caused the refusal.
    FansParty waiting{f.parts(), f.sports, f.sports, busy, confetti};
    EXPECT_FALSE(waiting.playParty(f.moment));
    EXPECT_EQ(f.sports.scene(), nullptr);
    FansParty free{f.parts(), f.sports, f.sports, f.noShows, confetti};
    ASSERT_TRUE(free.playParty(f.moment));
    ASSERT_NE(f.sports.scene(), nullptr);
    EXPECT_EQ(f.sports.scene()->cast.size(), 2u);
}

TEST(Parties, FansLineUpFacingTheRivalsWhoSulkAtTheFarEnd) {
    Party f(2, 4);
    ASSERT_TRUE(f.sports.playParty(f.moment));
    // A second party is turned down while the first still runs, and the positions below are those
    // of the first.
    EXPECT_FALSE(f.sports.playParty(f.moment));
    const Surface& floor = f.surface("floor-1");
    const double z = 64;
    // Rivals stand 0.9 pet lengths apart from the right end inwards: 76.8 and 134.4 points from it
    // at a length of 64.
    EXPECT_DOUBLE_EQ(f.stage.actor(f.pet(2))->position.x(), floor.maxX - 1.2 * z);
    EXPECT_DOUBLE_EQ(f.stage.actor(f.pet(3))->position.x(), floor.maxX - 2.1 * z);
    EXPECT_TRUE(f.stage.actor(f.pet(2))->facingLeft);
    EXPECT_FALSE(f.stage.actor(f.pet(0))->facingLeft);
    EXPECT_LT(f.stage.actor(f.pet(0))->position.x(), f.stage.actor(f.pet(1))->position.x());
    // The sulking mood is not checked at once, but after the scene has had 0.45 seconds to set it.
    f.play(0.45);
    EXPECT_EQ(f.stage.actor(f.pet(3))->displayMood(f.clock.now()), core::Mood::sad);
}

TEST(Parties, APieceOfFourSecondsBeatsThreeTimesAndEndsASecondAfterIt) {
    Party f(1, 1);
    f.moment.piece.beat = "drums";
    // Due after the scene's end: it never shows and leaves nothing waiting.
    f.moment.piece.effects = std::vector<content::PartyPiece::Effect>{{1e300, "confetti"}};
    // Counted before the party starts, so the comparison at the end shows that the scene left no
    // timed call of its own on the clock.
    const std::size_t waiting = f.clock.pendingCalls();
    f.moment.piece.sign = content::PartyPiece::Sign{.text = "{tla} {score}"};
    ASSERT_TRUE(f.sports.playParty(f.moment));
    f.play(1.05);
    // The lone fan holds the sign: the score of the shoot-out.
    ASSERT_NE(f.stage.actor(f.pet(0))->sprite->childNamed("heldProp"), nullptr);
    // Now at 4.95 seconds, just short of the end at 4 + 1; the next step goes past it to 5.05.
    f.play(3.9);
    EXPECT_EQ(f.played(audio::SoundEffect::drums), 3);
    EXPECT_EQ(f.count("scene ended"), 0);
    f.play(0.1);
    EXPECT_EQ(f.count("scene ended"), 1);
    EXPECT_GE(f.played(audio::SoundEffect::cheer), 1); // the finale's
    EXPECT_EQ(f.clock.pendingCalls(), waiting);
}

// Pet 1 is in both sets, and being a fan wins: it is cast once and faces right, where a rival
// would face left. The fixture starts with all three pets as rivals, so both sets are replaced.
TEST(Parties, WithNoFanAmongTheCandidatesTheFirstLeadsAlone) {
    Party f(0, 3);
    f.moment.happy = {f.pet(1)};
    f.moment.sad = {f.pet(1), f.pet(2)};
    ASSERT_TRUE(f.sports.playParty(f.moment));
    const auto& cast = f.sports.scene()->cast;
    // Pet 1 is a fan and no rival; pet 2 sulks; pet 0 stays out of it.
    EXPECT_EQ(std::ranges::count(cast, f.pet(1)), 1);
    EXPECT_EQ(std::ranges::count(cast, f.pet(2)), 1);
    EXPECT_EQ(std::ranges::count(cast, f.pet(0)), 0);
    EXPECT_FALSE(f.stage.actor(f.pet(1))->facingLeft);
}

// Eight formations by six finales make 48 parties, each in a fresh world so that the count of
// ended scenes starts at zero. The formation "unknown" has to play through as well. Leader,
// followers, effects and taunt are all set, so their steps run beside every pairing.
TEST(Parties, EveryFormationAndFinaleRunsToTheEnd) {
    for (const std::string formation : {"conga", "wall", "huddle", "march", "pyramid", "lap", "circle", "unknown"})
        for (const std::string finale : {"bow", "pileUp", "freeze", "trophy", "shower", "jump"}) {
            Party f(4, 5);
            f.moment.piece.seconds = 12;
            f.moment.piece.formation = formation;
            f.moment.piece.finale = finale;
            f.moment.piece.followers = content::PartyPiece::Followers{.move = "wave", .prop = "balloon"};
            f.moment.piece.leader = content::PartyPiece::Leader{.prop = "speaker", .wear = "crown"};
            f.moment.piece.effects = std::vector<content::PartyPiece::Effect>{{0.2, "notes"}, {0.5, "foam"}, {0.6, "streamers"}};
            f.moment.piece.taunt = true;
            ASSERT_TRUE(f.sports.playParty(f.moment)) << formation << " " << finale;
            // The piece's 12 seconds and the one after it, with 0.1 to spare. By then each pet
            // must be out of its scripted mode, or it would stay held by a scene that is over.
            f.play(13.1);
            EXPECT_EQ(f.count("scene ended"), 1) << formation << " " << finale;
            for (int n = 0; n < 5; ++n)
                EXPECT_FALSE(std::holds_alternative<mode::Scripted>(f.stage.actor(f.pet(n))->mode)) << formation << finale << n;
        }
}

// Every prop in a club's colours, the scarf standing in for a name it does not know.
TEST(PartySheet, ThePropsOnALightAndADarkDesktop) {
    // Comes before the scene and its nodes, since Qt needs its GUI application for much of its
    // drawing.
    test::ensureGui();
    const double z = 80;
    auto sheet = scene::Scene::make(QSizeF(8 * z, 3 * z));
    int i = 0;
    // Thirteen props in two rows: seven at y 152 and six at y 48, in columns 88 apart. The seventh
    // column stands at 6.6 * 88 = 580.8, inside the sheet's width of 640.
    for (const std::string_view prop : {"speaker", "mug", "trophy", "drum", "flag", "megaphone", "scarf", "umbrella", "guitar",
                                        "maracas", "foamFinger", "balloon", "confetti"}) {
        auto node = partyProp(prop, {"#1D4FB8", "#FFD23F"}, z);
        node->setPosition({(0.6 + (i % 7)) * z * 1.1, (i < 7 ? 1.9 : 0.6) * z});
        sheet->addChild(node);
        ++i;
    }
    // The same sheet is drawn on both backgrounds. The test asks only for an image and compares no
    // pixels, so how the props look is left to whoever opens the files.
    for (const auto& [desktop, file] : {std::pair{QColor("#CDEBF7"), "party-props-light.png"},
                                        std::pair{QColor("#1E1B24"), "party-props-dark.png"}})
        EXPECT_FALSE(test::keepSheet(*sheet, desktop, file).isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
