/*
 * Plays band contests and orchestra pieces from start to finish and checks their lengths,
 * captions, instruments, sounds and winners. The plans are made by altering the base contest plan,
 * handed to playShow, and then stepped until a caption or the final report appears. The run's
 * model supplies the captions and takes the viewer's vote, while the ended list holds the result.
 * The last test needs no show and looks at the drawn instruments and the applause meter directly.
 */
#include "stage/shows/ShowWorld.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using audio::SoundEffect;

// Pets 0 to 4 on the floor; bands of pets 0 and 1 and of pets 2, 3 and 4.
struct MusicWorld : test::ShowWorld {
    MusicWorld() {
        for (int n = 3; n < 5; ++n) place(n, "floor-1", 100 + 60 * n);
    }
    // Roles and contestants are emptied so that the cast comes from the teams alone.
    brain::ShowPlan bandNight(bool full) const {
        brain::ShowPlan p = contest();
        p.show.id = "contest.band";
        p.show.variant = "band";
        p.full = full;
        p.roles = {};
        p.contestants = {};
        p.teams = {{pet(0), pet(1)}, {pet(2), pet(3), pet(4)}};
        // A band's score is filed under its first pet. The second band scores higher yet the plan
        // names the first as winner, so a test can tell the plan's choice from one made by score;
        // 15 also goes past the meter's ten.
        p.scores = {{pet(0), 6}, {pet(2), 15}};
        p.winners = {pet(0), pet(1)};
        return p;
    }
    // Players are pets 0 up to players - 1 and the conductor is pet 4, so more than four players
    // would cast the conductor twice.
    brain::ShowPlan orchestra(bool full, std::size_t players) const {
        brain::ShowPlan p = contest();
        p.show.id = "conductor.orchestra";
        p.show.piece = "conductor";
        p.show.variant.reset();
        p.full = full;
        p.roles = {{"conductor", pet(4)}};
        p.contestants.clear();
        for (std::size_t i = 0; i < players; ++i) p.contestants.push_back(pet(static_cast<int>(i)));
        p.winners = {};
        return p;
    }
    // Steps the clock and the scene's actions together in twentieths of a second, because both the
    // show's timeline and the nodes' movements must progress. The condition is tested before a
    // step, so one that already holds costs no time, and once more at the limit. A stop can come
    // up to 0.05 s after the event it waits for.
    template <class Until>
    bool playUntil(Until until, double limit = 400) {
        for (double t = 0; t < limit; t += 0.05) {
            if (until()) return true;
            clock.advance(0.05);
            stage.scene(1)->advanceActions(0.05);
        }
        return until();
    }
    // A held instrument is a child of the sprite at z 2 with children of its own, and its first
    // shape gives the colour. An empty result means nothing is held, which differs from
    // transparent, the answer for a shape without a visible fill.
    std::optional<QColor> heldColour(int n) const {
        for (const auto& child : stage.actor(pet(n))->sprite->children())
            if (child->zPosition() == 2 && !child->children().empty())
                if (const auto* shape = dynamic_cast<const scene::ShapeNode*>(child->children().front().get()))
                    return shape->style().fill.value_or(Qt::transparent);
        return std::nullopt;
    }
};

struct MusicPieces : ::testing::Test, MusicWorld {};

TEST_F(MusicPieces, BandAndOrchestraLayTheirTimelinesOutToTheirLengths) {
    // Between the opening (1.6) and the curtain call (5.0).
    struct Case { bool band; bool full; std::size_t count; double piece; };
    // For bands the count is the number of bands, and a third adds 14.8 s to the short show. For
    // orchestras it is the number of players, which adds 3.2 s apiece to the full show and nothing
    // to the short one, as 3 and 0 players both give 40.07.
    const Case cases[] = {{true, false, 2, 47.1}, {true, true, 2, 76.5},   {true, false, 3, 47.1 + 14.8},
                          {false, false, 3, 40.07}, {false, true, 2, 67.825 + 3.2 * 2}, {false, false, 0, 40.07}};
    for (const auto& [band, full, count, piece] : cases) {
        // A fresh world per case, since a second show is refused while one is playing.
        MusicWorld f;
        auto p = band ? f.bandNight(full) : f.orchestra(full, count);
        if (band && count == 3) p.teams = {{f.pet(0)}, {f.pet(1), f.pet(2)}, {f.pet(3)}};
        ASSERT_TRUE(f.shows.playShow(p, false, 1));
        // For two bands in the short show this is (1.6 + 47.1 + 5.0) * 1.05 = 56.385 s; in the
        // full one (1.6 + 76.5 + 5.0) * 1.2 = 99.72 s.
        EXPECT_NEAR(f.shows.run()->length, (1.6 + piece + 5.0) * (full ? 1.2 : 1.05), 1e-9)
            << (band ? "band " : "orchestra ") << (full ? "full " : "short ") << count;
    }
}

TEST_F(MusicPieces, TheMeterFillsToEachBandsScoreAndTheInstrumentsGoRoundTheList) {
    ASSERT_TRUE(shows.playShow(bandNight(false), false, 4));
    const ShowRun& run = *shows.run();
    // The props are read once the soundcheck has begun, when the meter is the first of them.
    ASSERT_TRUE(playUntil([&] { return run.model->caption() == "Soundcheck"; }));
    ASSERT_FALSE(run.props.empty());
    const auto meter = run.props.front();
    const auto fill = meter->childNamed(ShowProps::meterFill);
    ASSERT_NE(fill, nullptr);
    const auto playing = [&](const char* band) { return run.model->caption()->starts_with(band); };
    // The caption may be empty, and playing dereferences it, so the check for one has to come
    // first.
    ASSERT_TRUE(playUntil([&] { return run.model->caption() && playing("Band 2 plays"); }));
    // The second band is just starting, so the meter still shows the first band's result.
    EXPECT_NEAR(fill->yScale(), 0.6, 1e-9) << "score 6 of 10";
    // The second band's three hold instruments 2, 3 and 0 of the four: kazoo, triangle, drums.
    EXPECT_EQ(heldColour(2), QColor("#F6C445"));
    // The triangle is drawn with a fully transparent fill, so this shows that pet 3 holds it;
    // empty hands would give no colour at all.
    EXPECT_EQ(heldColour(3), QColor(Qt::transparent));
    EXPECT_EQ(heldColour(4), QColor("#E5484D"));
    keepStrip("show-band-playing.png");
    ASSERT_TRUE(playUntil([&] { return run.model->caption() == "Who rocked it?"; }));
    EXPECT_NEAR(fill->yScale(), 1, 1e-9) << "a score over 10 fills it";
    EXPECT_FALSE(heldColour(2)) << "the instruments go after the set";
    EXPECT_EQ(run.model->options().size(), 2u);
}

TEST_F(MusicPieces, TheViewersVoteCrownsItsBandElseThePlansWinnersAreCrowned) {
    for (const bool votes : {false, true}) {
        MusicWorld f;
        ASSERT_TRUE(f.shows.playShow(f.bandNight(false), false, 4));
        const ShowRun& run = *f.shows.run();
        ASSERT_TRUE(f.playUntil([&] { return run.model->caption() == "Who rocked it?"; }));
        // onPick returns the callback, which is then called with an option's id. Ids count teams
        // from zero, so "1" is the second band.
        if (votes) run.model->onPick()("1");
        EXPECT_EQ(run.model->picked(), votes ? std::optional<std::string>("1") : std::nullopt);
        ASSERT_TRUE(f.playUntil([&] { return !f.ended.empty(); }));
        const std::vector<core::Uuid> band2{f.pet(2), f.pet(3), f.pet(4)}, band1{f.pet(0), f.pet(1)};
        EXPECT_EQ(f.ended[0].winners, votes ? band2 : band1) << votes;
        // The vote decides the winner here, so the viewer is right even though the plan named the
        // other band. Without a vote there is no verdict, neither right nor wrong.
        EXPECT_EQ(f.ended[0].youGotIt, votes ? std::optional{true} : std::nullopt) << votes;
    }
}

// The vote names the plan's team: with the first planned band away, a vote for the second band on
// stage crowns the plan's third team.
TEST_F(MusicPieces, TheVoteNamesThePlansTeamWhenAPlannedBandIsAway) {
    auto p = bandNight(false);
    // The first team is a random id that matches no pet on stage.
    p.teams = {{core::Uuid::random()}, {pet(0), pet(1)}, {pet(2), pet(3), pet(4)}};
    ASSERT_TRUE(shows.playShow(p, false, 4));
    const auto model = shows.run()->model;
    ASSERT_TRUE(playUntil([&] { return model->caption() == "Who rocked it?"; }));
    std::vector<std::string> ids;
    for (const auto& option : model->options()) ids.push_back(option.id + " " + option.label);
    // Options keep the plan's numbering instead of starting again from 0. Were the ids places
    // among the two bands present, "2" would lie past the end.
    EXPECT_EQ(ids, (std::vector<std::string>{"1 Band 2", "2 Band 3"}));
    model->onPick()("2");
    ASSERT_TRUE(playUntil([&] { return !ended.empty(); }));
    EXPECT_EQ(ended[0].winners, (std::vector{pet(2), pet(3), pet(4)}));
}

TEST_F(MusicPieces, TheOrchestrasBarsGoRoundThePlayersAndTheirInstruments) {
    ASSERT_TRUE(shows.playShow(orchestra(false, 3), false, 4));
    const auto model = shows.run()->model;
    std::vector<std::string> captions;
    // Observers can be told of changes other than the caption, so a caption equal to the last one
    // recorded is skipped.
    const int watching = model->observers().add([&] {
        if (model->caption() && (captions.empty() || captions.back() != *model->caption()))
            captions.push_back(*model->caption());
    });
    ASSERT_TRUE(playUntil([&] { return !ended.empty(); }));
    // The curtains' tune, the tuning up, fourteen bars, the finish's bell and the bow's cheer.
    std::vector<SoundEffect> expected{SoundEffect::tune, SoundEffect::kazoo, SoundEffect::beep, SoundEffect::kazoo};
    const SoundEffect round[] = {SoundEffect::drums, SoundEffect::keys, SoundEffect::kazoo};
    // Bar m goes to player m % 3, so the fourteenth, m = 13, is the second player's keys, right
    // before the bell.
    for (int m = 0; m < 14; ++m) expected.push_back(round[m % 3]);
    expected.insert(expected.end(), {SoundEffect::bell, SoundEffect::cheer});
    // Guards the range below, which would otherwise run past the end of the sounds. Later sounds
    // are allowed and not compared.
    ASSERT_GE(app.sounds.size(), expected.size());
    EXPECT_EQ(std::vector(app.sounds.begin(), app.sounds.begin() + static_cast<long>(expected.size())), expected);
    const std::vector<std::string> order{"Quiet", "Tuning up", "Movement 1: slow and grand", "Movement 2: the march",
                                         "Faster!", "The big finish!", "Thanks for watching!"};
    std::vector<std::string> seen;
    for (const auto& caption : captions)
        if (std::ranges::find(order, caption) != order.end()) seen.push_back(caption);
    // "Quiet" is in the list so that it would be caught if shown: it would turn up in seen and
    // break this comparison, which starts from the second entry.
    EXPECT_EQ(seen, std::vector(order.begin() + 1, order.end()));
    EXPECT_TRUE(ended[0].winners.empty());
    // The observer refers to this test's locals, so it is taken off before they go out of scope.
    model->observers().remove(watching);
}

TEST(ShowPropsMusic, InstrumentsAndTheApplauseMeter) {
    struct Case { const char* id; std::size_t parts; std::optional<QColor> first; };
    const Case cases[] = {{"drums", 4, QColor("#E5484D")}, {"keytar", 7, QColor("#5B4BDB")}, {"kazoo", 1, QColor("#F6C445")},
                          {"triangle", 1, QColor(0, 0, 0, 0)},   {"maracas", 2, QColor("#3DB36B")}, {"tuba", 2, QColor("#F6C445")},
                          {"lute", 2, QColor("#C98B4E")}};
    for (const auto& [id, parts, first] : cases) {
        const auto drawn = ShowProps::instrument(id, 64);
        ASSERT_EQ(drawn->children().size(), parts) << id;
        EXPECT_EQ(dynamic_cast<const scene::ShapeNode&>(*drawn->children()[0]).style().fill, first) << id;
    }
    const auto meter = ShowProps(test::theme()).applauseMeter(64);
    ASSERT_EQ(meter->children().size(), 3u);
    EXPECT_EQ(meter->children()[1]->name(), ShowProps::meterFill);
    // The fill starts as a sliver, not at zero height, before any score has raised it.
    EXPECT_DOUBLE_EQ(meter->children()[1]->yScale(), 0.02);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
