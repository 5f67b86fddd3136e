/*
 * Plays whole scares on a stage with four pets: a visitor stalks, bursts out, chases a victim and
 * ends in a standoff, by a cornered victim or below one it cannot reach, until it retreats and the
 * pets' comeback plays. Most tests build a plan, let the visitor arrive, move time in steps of
 * 0.05 s and read the scare's record, the lines spoken and the result reported. The phones and the
 * crew are noted rather than played. Under Reduce Motion the hunt is skipped and the standoff
 * comes at once, which gives the timed tests fixed moments.
 */
#include "OppFixture.hpp"
#include "stage/hooks/StageCases.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

using brain::OppRole;
using content::OppKind;
using Phase = OppRun::Phase;
using Stage = OppScare::Stage;

// The pets' phones and the crew as the scare asks for them.
struct NotedCases final : StageCases {
    std::vector<std::pair<core::Uuid, PhoneMode>> phones;
    std::vector<core::Uuid> stashed;
    int crewLeft = 0;
    bool crewComes = true;
    std::vector<std::pair<core::Uuid, core::Uuid>> summoned; // by whom, toward whom
    // Kept instead of run: a test calls it to play the moment the crew has gathered. It is empty
    // until a crew was summoned, and calling an empty std::function throws.
    std::function<void()> gathered;
    bool summonCrewFor(const core::Uuid& calledBy, const content::PoliceCrew&, PetActor& toward, const std::set<core::Uuid>&,
                       std::function<void()> done) override {
        // A refusal leaves no trace, so an empty list means that no crew was sent, whether none
        // was asked for or none would come.
        if (!crewComes) return false;
        summoned.emplace_back(calledBy, toward.pet.id);
        gathered = std::move(done);
        return true;
    }
    void showPhone(PetActor& pet, PhoneMode mode, double) override { phones.emplace_back(pet.pet.id, mode); }
    void stashPhone(const core::Uuid& pet, bool) override { stashed.push_back(pet); }
    void crewLeaves() override { ++crewLeft; }
};

// A scare among the fixture's four pets, pet 1 its first victim.
struct ScareFixture : OppFixture {
    NotedCases cases;
    ScareFixture() { stageHooks.install(cases); }

    // The plan's target and the scare's victim are both pet 1; without a second argument there is
    // no further victim to move on to.
    OppPlan scare(std::vector<brain::OppRolePlan> roles, std::vector<core::Uuid> next = {}) const {
        OppPlan p = plan(OppKind::lion, OppTrick::chase, 1);
        p.scare = brain::OppScarePlan{.opp = OppKind::lion, .victim = pet(1), .roles = std::move(roles), .nextVictims = std::move(next)};
        return p;
    }
    // Usable while a scare exists, which includes the aftermath, when the visitor has gone and its
    // result is reported. Once the scare is let go there is nothing to dereference.
    OppScare& record() { return *opps.scare(); }
    // Runs until the scare reaches `stage`, at most `seconds`; the stages it went through on the way.
    std::vector<Stage> runUntilStage(Stage stage, double seconds = 40) {
        std::vector<Stage> seen;
        // Running out of time or losing the scare also ends the loop, so callers check the stage
        // afterwards. The stage is noted before time moves, which puts the one it starts in first;
        // a stage that comes and goes within one 0.05 s step is missed.
        for (double t = 0; t < seconds && opps.scare(); t += 0.05) {
            if (seen.empty() || seen.back() != record().stage) seen.push_back(record().stage);
            if (record().stage == stage) break;
            run(0.05);
        }
        return seen;
    }
    bool spoke(const std::string& key) const { return std::ranges::count(app.spoken, key) > 0; }
};

TEST(OppScare, ItsRecordHoldsTheBrainsVictimsUnlessReducedAndSumsUpWhatWasPlayed) {
    const core::Uuid a = core::Uuid::parse("00000000-0000-4000-8000-00000000000A").value();
    const core::Uuid b = core::Uuid::parse("00000000-0000-4000-8000-00000000000B").value();
    const core::Uuid c = core::Uuid::parse("00000000-0000-4000-8000-00000000000C").value();
    const core::Uuid d = core::Uuid::parse("00000000-0000-4000-8000-00000000000D").value();
    const brain::OppScarePlan plan{.victim = a,
                                   .roles = {{.pet = d, .role = OppRole::shield}, {.pet = b, .role = OppRole::filmer},
                                             {.pet = c, .role = OppRole::caller, .film = std::nullopt}},
                                   .companions = {OppKind::fox},
                                   .nextVictims = {b, c}};
    const core::Date at = core::Date::fromSeconds(1000);
    EXPECT_EQ(OppScare(plan, 1, a, true, at).victims, std::vector{a}) << "a reduced scare has one victim";
    OppScare scare(plan, 1, a, false, at);
    EXPECT_EQ(scare.victims, (std::vector{a, b, c}));
    EXPECT_EQ(scare.stage, Stage::stalk);

    // Pet d plays its planned part, b has changed from filmer to comforter, a plays a part nobody
    // planned, and c, the planned caller, has played none.
    scare.performed = {{d, OppRole::shield}, {b, OppRole::comforter}, {a, OppRole::rallier}};
    scare.rescuers = {d, a};
    // Index 1 is the second victim, so the summary counts a and b and leaves c out.
    scare.victimIndex = 1;
    // A call placed without a crew coming sums up as unanswered; the crew's flag, set further
    // down, turns the same record into helped.
    scare.dialled = true;
    const OppScareSummary summary = scare.summary();
    // The shield as planned and the unplanned rallier, in pet-id order; the filmer turned comforter is in neither.
    EXPECT_EQ(summary.roles, (std::vector<brain::OppRolePlan>{{.pet = a, .role = OppRole::rallier}, {.pet = d, .role = OppRole::shield}}));
    EXPECT_EQ(summary.police, brain::PoliceResponse::noAnswer);
    EXPECT_EQ(summary.rescuers, (std::vector{a, d}));
    EXPECT_EQ(summary.victims, (std::vector{a, b})) << "only the victims reached";
    EXPECT_EQ(summary.companions, std::vector{OppKind::fox});
    scare.crewSummoned = true;
    EXPECT_EQ(scare.summary().police, brain::PoliceResponse::helps);
}

TEST(OppScare, AReducedScareStandsOffPullsTogetherAtFiveSecondsLeavesAtEightAndAHalfAndIsSummedUp) {
    ScareFixture f;
    // Set before the arrival, because the scare settles at its start how many victims it takes:
    // pet 2 is named as the next one and is dropped.
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.opps.oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::shield},
                                            {.pet = f.pet(3), .role = OppRole::comforter},
                                            {.pet = f.pet(4), .role = OppRole::filmer, .film = brain::FilmStyle::live}},
                                           {f.pet(2)})));
    EXPECT_EQ(f.record().victims, std::vector{f.pet(1)});
    f.run(0.1);
    ASSERT_EQ(f.opps.run()->phase, Phase::lingering) << "under Reduce Motion it is there at once";
    EXPECT_EQ(f.record().stage, Stage::standoff);
    // The looks fall at 2.1, 5.2, 8.3 and 8.7 s after the arrival, on either side of the pulling
    // together at 5 and the leaving at 8.5.
    f.run(2);
    EXPECT_TRUE(f.record().holds.contains(f.pet(2)));
    EXPECT_EQ(f.record().shields, std::vector{f.pet(2)}) << "a shield stands where it is";
    EXPECT_EQ(f.record().performed.at(f.pet(3)), OppRole::comforter);
    EXPECT_TRUE(f.spoke("opp.worried"));
    EXPECT_EQ(f.cases.phones, (std::vector<std::pair<core::Uuid, PhoneMode>>{{f.pet(4), PhoneMode::live}}));
    EXPECT_FALSE(f.record().pulled);

    f.run(3.1);
    EXPECT_TRUE(f.record().pulled);
    EXPECT_TRUE(f.record().rescuers.contains(f.pet(3))) << "gathered at once where it stands";
    EXPECT_FALSE(f.record().rescuers.contains(f.pet(4))) << "a filmer is never drafted";
    EXPECT_TRUE(std::ranges::count(f.reader.announced, std::pair<std::string, int>{"The pets are pulling together round Pet 1.", 10}, {}));
    f.run(3.1);
    EXPECT_TRUE(f.ended.empty());
    f.run(0.4);
    ASSERT_EQ(f.ended.size(), 1u) << "under Reduce Motion the retreat leaves at once";
    EXPECT_EQ(f.ended[0].outcome, "teamedUp");
    ASSERT_TRUE(f.ended[0].scare);
    EXPECT_EQ(f.ended[0].scare->victims, std::vector{f.pet(1)});
    EXPECT_EQ(f.ended[0].scare->rescuers.size(), 2u);
    EXPECT_EQ(f.record().stage, Stage::aftermath);
    EXPECT_TRUE(f.opps.oppRunning()) << "the comeback still plays";
    // The result is reported when the visitor goes, but the scare lives on for the comeback: its
    // lines come within 8 s, and the pets are let go by 13.
    f.run(8);
    EXPECT_TRUE(f.spoke("opp.shaken"));
    EXPECT_TRUE(f.spoke("opp.thanks"));
    EXPECT_TRUE(f.spoke("opp.together"));
    f.run(5);
    EXPECT_FALSE(f.opps.scare());
    EXPECT_FALSE(f.opps.oppRunning());
    EXPECT_EQ(f.cases.crewLeft, 1);
    for (int n : {1, 2, 3, 4}) EXPECT_FALSE(std::holds_alternative<mode::Scripted>(f.actor(n).mode)) << "pet " << n << " let go";
}

TEST(OppScare, RolesStartInRankOrderAndTheSecondShieldTakesTheSecondSlot) {
    ScareFixture f;
    f.stage.reduceMotion = true;
    f.place(5, "floor-1", 1500);
    f.place(6, "floor-1", 1700);
    ASSERT_TRUE(f.opps.oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::glance},
                                            {.pet = f.pet(3), .role = OppRole::shield},
                                            {.pet = f.pet(4), .role = OppRole::comforter},
                                            {.pet = f.pet(5), .role = OppRole::shield},
                                            {.pet = f.pet(6), .role = OppRole::rallier}})));
    f.random.fallback = 0;
    // The i-th role in rank order starts 0.2 + 0.3 i s after the arrival.
    std::vector<core::Uuid> started;
    // Forty steps cover 2 s, beyond the fifth start at 0.2 + 0.3 * 4 = 1.4 s. The starts lie 0.3 s
    // apart and a step is 0.05, so at most one pet is new in a step and the order of the map
    // cannot pass for the order of the starts.
    for (int step = 0; step < 40; ++step) {
        f.run(0.05);
        for (const auto& [pet, role] : f.record().performed)
            if (std::ranges::find(started, pet) == started.end()) started.push_back(pet);
    }
    const std::vector<core::Uuid> sortedShields = {f.pet(3), f.pet(5)}; // pet ids ascend with their number
    ASSERT_EQ(started.size(), 5u);
    // Rank beats the order in the plan: shields, then rallier, comforter and glancer, though the
    // glancer was listed first. Of the two shields, pet 3 goes before pet 5.
    EXPECT_EQ((std::vector{started[0], started[1]}), sortedShields);
    EXPECT_EQ(started[2], f.pet(6));
    EXPECT_EQ(started[3], f.pet(4));
    EXPECT_EQ(started[4], f.pet(2));
    EXPECT_EQ(f.record().shields, sortedShields);
    EXPECT_FALSE(f.record().holds.contains(f.pet(2))) << "a glancer is not held";
}

TEST(OppScare, ARoleWhosePetCannotReactWhenItsTimeComesIsDropped) {
    ScareFixture f;
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.opps.oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::rallier}, {.pet = f.pet(3), .role = OppRole::rallier}})));
    // Made unable after the arrival took the roles and before the first of them is due, so the
    // check has to come when a part starts and not just when it is handed out.
    f.actor(2).hidden = true;
    f.actor(3).isHolding = true;
    f.run(2);
    EXPECT_TRUE(f.record().performed.empty());
    EXPECT_FALSE(f.spoke("opp.rally"));
}

TEST(OppScare, OnceGatheredEnoughStillRescuersNearTheVictimSendTheVisitorOff) {
    struct Case {
        int pets;
        std::string outcome, line;
    };
    // With two pets in sight one rescuer gathers, too few, and the visitor leaves bored; with four
    // there are three, and it leaves because they teamed up.
    const Case cases[] = {{2, "bored", "Bye"}, {4, "teamedUp", "Fine!"}};
    for (const Case& c : cases) {
        ScareFixture f;
        // Pets without a part panic and cower where they fled, held out of the gathering.
        std::vector<brain::OppRolePlan> comforters;
        for (int n = 2; n <= 4; ++n) {
            if (n <= c.pets)
                comforters.push_back({.pet = f.pet(n), .role = OppRole::comforter});
            else
                f.actor(n).hidden = true;
        }
        ASSERT_TRUE(f.opps.oppArrives(f.scare(comforters)));
        // The whole path is compared, so a standoff slipping in before the corner would fail here.
        EXPECT_EQ(f.runUntilStage(Stage::cornered), (std::vector{Stage::stalk, Stage::burst, Stage::chase, Stage::cornered}));
        EXPECT_LT(std::abs(f.opps.run()->body.x - f.actor(1).position.x()), 1.6 * 64) << "it stands by its victim";
        EXPECT_EQ(f.opps.run()->phase, Phase::approaching) << "a hunter has no spot of its own";
        f.run(0.5);
        ASSERT_TRUE(f.record().pulled) << "the last victim is cornered: the pets pull together";
        EXPECT_LE(f.record().performed.size(), 3u);
        ASSERT_TRUE(f.runUntil(Phase::leaving, 12)) << c.pets << " pets";
        EXPECT_EQ(f.record().outcome, c.outcome) << c.pets << " pets";
        EXPECT_EQ(f.record().rescuers.size(), static_cast<std::size_t>(c.pets - 1));
        EXPECT_LT(f.clock.now().since(f.record().pulledAt), 10) << "before the ten seconds' limit";
    }
}

TEST(OppScare, TheVictimFleesWithACryAtTheBurstAndCowersShiveringOnceCornered) {
    ScareFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.scare({})));
    f.runUntilStage(Stage::chase);
    ASSERT_EQ(f.record().stage, Stage::chase);
    EXPECT_TRUE(f.spoke("opp.victim.flee"));
    EXPECT_FALSE(f.spoke("opp.victim.next")) << "that is for later victims";
    f.run(1);
    // Pet 1 starts at x 300, in the left half, so the lion comes from the right and the flight
    // goes left, by more than one pet size within the second.
    EXPECT_LT(f.actor(1).position.x(), 300 - 64) << "it runs along its floor away from the lion";
    f.runUntilStage(Stage::cornered);
    ASSERT_EQ(f.record().stage, Stage::cornered);
    EXPECT_TRUE(f.spoke("opp.victim.cornered"));
    EXPECT_TRUE(f.record().holds.contains(f.pet(1)));
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.actor(1).mode));
    // Cowering borrows the sleeping pose; the shiver action is what sets it apart from a nap.
    EXPECT_EQ(f.actor(1).sprite->pose(), core::Pose::sleep);
    EXPECT_TRUE(f.actor(1).sprite->hasAction("shiver"));
}

TEST(OppScare, AfterAStandoffTheHuntMovesOnToTheNextVictimAndWhenItsVictimIsGoneItLeavesBored) {
    ScareFixture f;
    f.stage.onEvent = [&f](std::string_view line) { f.events.emplace_back(line); };
    ASSERT_TRUE(f.opps.oppArrives(f.scare({}, {f.pet(3)})));
    EXPECT_EQ(f.record().victims, (std::vector{f.pet(1), f.pet(3)}));
    f.runUntilStage(Stage::standoff);
    ASSERT_EQ(f.record().stage, Stage::standoff);
    EXPECT_FALSE(f.record().pulled) << "with a further victim nobody pulls together yet";
    // The hunt stays with the first victim at 4.2 s of standoff and has moved on by 5.
    f.run(4.2);
    EXPECT_EQ(f.record().victim, f.pet(1));
    f.run(0.8);
    EXPECT_EQ(f.record().victim, f.pet(3));
    EXPECT_EQ(f.record().victimIndex, 1u);
    EXPECT_TRUE(f.record().survivors.contains(f.pet(1)));
    EXPECT_TRUE(std::ranges::count(f.events, "opp scare: on to Pet 3 (2 of 2)"));
    EXPECT_TRUE(std::ranges::count(f.reader.announced, std::pair<std::string, int>{"It is going for Pet 3 now.", 10}, {}));
    f.run(1.5);
    EXPECT_TRUE(f.spoke("opp.snark.next"));

    // The last victim vanishes, so there is nobody left to hunt and the visitor turns to go within
    // two steps of 0.05 s.
    f.actor(3).hidden = true;
    f.run(0.1);
    EXPECT_EQ(f.record().stage, Stage::retreat);
    EXPECT_EQ(f.record().outcome, "bored");
    f.run(15);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].scare->victims, (std::vector{f.pet(1), f.pet(3)}));
}

TEST(OppScare, AVictimOnAWindowTopOutOfReachIsSafeOnceTheVisitorHasWaitedBelowAndItLeavesBored) {
    ScareFixture f;
    // Desktop y grows downward on a 1080-point screen, so a top at 100 is 980 above the floor; the
    // window's bottom hangs at 680, out of reach for leap and climb alike.
    f.addWindow(5, QRectF(1200, 100, 400, 300)); // a window top at y 980
    f.place(1, "win-5-0", 1400);
    for (int n : {2, 3, 4}) f.actor(n).hidden = true; // nobody to pull together
    ASSERT_TRUE(f.opps.oppArrives(f.scare({})));
    const auto seen = f.runUntilStage(Stage::unreachable);
    ASSERT_EQ(f.record().stage, Stage::unreachable) << seen.size();
    EXPECT_TRUE(f.spoke("opp.victim.safe"));
    EXPECT_EQ(f.opps.run()->status, OppHunt::blocked);
    f.run(3);
    EXPECT_GT(f.actor(1).position.x(), 1500) << "the victim ran to the far end of its window top";
    EXPECT_NEAR(f.opps.run()->body.x, f.actor(1).position.x(), 40) << "it paces below the victim";
    // 3 + 4.5 = 7.5 s of waiting is still short of the eight; one more second passes it.
    f.run(4.5);
    EXPECT_EQ(f.record().stage, Stage::unreachable);
    f.run(1);
    EXPECT_TRUE(f.record().retreating()) << "eight seconds out of reach";
    EXPECT_EQ(f.record().outcome, "bored");
}

// The leap the visitor crouches for, when it crouches (a climb's hop over the top has no crouch).
std::optional<OppLeap> leapOf(const OppBody& body) {
    if (const auto* windup = std::get_if<OppBody::Windup>(&body.motion)) return windup->leap;
    return std::nullopt;
}

TEST(OppScare, AVictimOnAWindowTopWithinReachIsFollowedByALeapAndOneHigherUpByAClimbUnlessMotionIsReduced) {
    struct Case {
        std::string name;
        QRectF window; // its top at 100 points above the floor, or 400
        bool reduceMotion;
        bool leaps, climbs;
    };
    const std::vector<Case> cases{
        {"a low window", QRectF(1200, 980, 400, 100), false, true, false},
        {"a tall window", QRectF(1200, 680, 400, 400), false, false, true},
        {"a tall window with less motion", QRectF(1200, 680, 400, 400), true, false, false},
    };
    for (const Case& test : cases) {
        ScareFixture f;
        f.addWindow(5, test.window);
        f.place(1, "win-5-0", 1400);
        // One onlooker, far off, to quip.
        for (int n : {3, 4}) f.actor(n).hidden = true;
        ASSERT_TRUE(f.opps.oppArrives(f.scare({})));
        ASSERT_EQ(f.runUntilStage(Stage::chase).back(), Stage::chase) << test.name;
        // Sounds made before the chase must not count as those of a leap or climb.
        f.app.sounds.clear();
        // The victim stays up there: it makes no run of its own while the visitor comes after it.
        f.place(1, "win-5-0", 1400);
        // Switched on after the chase has begun: a scare that starts with less motion skips the
        // hunt, and the visitor would not try the window at all.
        f.stage.reduceMotion = test.reduceMotion;
        bool leapt = false, climbed = false, onTop = false;
        for (double t = 0; t < 12 && f.opps.run() && f.record().hunting(); t += 0.05) {
            // Pushed a minute ahead before every step, so that the victim's next plan does not
            // fall due and it stays on the window.
            f.record().nextReplan = f.clock.now().adding(60);
            const OppBody& body = f.opps.run()->body;
            if (const auto leap = leapOf(body); leap && leap->surface == "win-5-0") leapt = true;
            if (const auto* climbing = std::get_if<OppBody::Climbing>(&body.motion)) {
                climbed = true;
                EXPECT_EQ(climbing->climb.surface, "win-5-0") << test.name;
                EXPECT_LT(climbing->climb.top.x(), 1200) << test.name << ": up the window's left side, toward the visitor";
            }
            onTop = onTop || body.surfaceID == "win-5-0";
            f.run(0.05);
        }
        EXPECT_EQ(leapt, test.leaps) << test.name;
        EXPECT_EQ(climbed, test.climbs) << test.name;
        EXPECT_EQ(onTop, test.leaps || test.climbs) << test.name << ": it got up there";
        // Leap and climb alike make the sound, and the blocked visitor makes none.
        EXPECT_EQ(std::ranges::count(f.app.sounds, audio::SoundEffect::whoosh) > 0, test.leaps || test.climbs) << test.name;
        EXPECT_EQ(f.spoke("opp.snark.climb"), test.climbs) << test.name << ": an onlooker's quip at the climber";
        if (!test.leaps && !test.climbs) {
            EXPECT_EQ(f.opps.run()->status, OppHunt::blocked) << test.name;
        }
    }
}

TEST(OppScare, AVisitorRunningAtAPetInItsLaneLeapsOverItAndAShieldThereStopsItInAStandoff) {
    {
        ScareFixture f;
        f.actor(3).hidden = f.actor(4).hidden = true;
        ASSERT_TRUE(f.opps.oppArrives(f.scare({})));
        ASSERT_EQ(f.runUntilStage(Stage::chase).back(), Stage::chase);
        // Once the visitor runs at its victim, pet 2 steps into its lane a little ahead of it.
        const auto running = [&] {
            const OppBody& body = f.opps.run()->body;
            return body.onGround() && std::abs(body.vx) > 150;
        };
        // Waits at most 10 s for a visitor on the ground and faster than 150 points a second, so
        // that its direction is settled and the pet can be put on the surface it runs on.
        for (int frame = 0; frame < 200 && !running(); ++frame) f.run(0.05);
        ASSERT_TRUE(running());
        const OppBody& body = f.opps.run()->body;
        // 70 points is a little more than the pet's size of 64: near enough that the next step
        // must already crouch for the leap.
        const double x = body.x + (body.vx > 0 ? 70 : -70);
        f.place(2, *body.surfaceID, x);
        f.run(0.05);
        const auto leap = leapOf(f.opps.run()->body);
        ASSERT_TRUE(leap) << "the pet in the lane is leapt over";
        // The product is negative when takeoff and landing lie on different sides of the pet: 70
        // before it and 80 beyond gives -5600.
        EXPECT_LT((leap->from.x() - x) * (leap->to.x() - x), 0) << leap->from.x() << " to " << leap->to.x();
        EXPECT_EQ(f.record().stage, Stage::chase);
    }
    {
        // The shield takes its place between the victim and the visitor, which runs into it.
        ScareFixture f;
        f.actor(3).hidden = f.actor(4).hidden = true;
        ASSERT_TRUE(f.opps.oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::shield}})));
        ASSERT_EQ(f.runUntilStage(Stage::chase).back(), Stage::chase);
        bool overTheShield = false;
        for (double t = 0; t < 10 && f.record().stage == Stage::chase; t += 0.05) {
            const double x = f.actor(2).position.x();
            const auto leap = leapOf(f.opps.run()->body);
            // Until the shield has taken its post it is a pet like the rest and may be leapt over,
            // so leaps count from then on. The leap is read before time moves, to match the
            // shield's place of the same moment.
            if (leap && !f.record().shields.empty() && (leap->from.x() - x) * (leap->to.x() - x) < 0) overTheShield = true;
            f.run(0.05);
        }
        EXPECT_FALSE(overTheShield) << "a shield standing in the lane is never leapt over";
        EXPECT_EQ(f.record().stage, Stage::standoff);
        EXPECT_EQ(f.record().blocks, 1);
        EXPECT_TRUE(f.spoke("opp.block"));
    }
}

TEST(OppScare, AHuntedVictimClimbsToAPerchNoVisitorCanReachButNotToOneTheVisitorCouldClimb) {
    struct Case {
        std::string name;
        QRectF window; // its top 200 points above the floor: beyond the lion's leap
        bool perches;
    };
    // Both tops stand 200 points above the floor. The first window ends 100 points up, leaving no
    // wall to climb from the floor; the second reaches the floor, so a perch there would be no
    // refuge.
    const std::vector<Case> cases{
        {"a window hanging high", QRectF(900, 880, 300, 100), true},
        {"a window reaching the floor, whose side the lion climbs", QRectF(900, 880, 300, 200), false},
    };
    for (const Case& test : cases) {
        ScareFixture f;
        f.addWindow(5, test.window);
        f.place(1, "floor-1", 700);
        for (int n : {2, 3, 4}) f.actor(n).hidden = true;
        ASSERT_TRUE(f.opps.oppArrives(f.scare({})));
        f.runUntilStage(Stage::chase);
        bool perched = false;
        for (double t = 0; t < 10 && f.record().hunting() && !perched; t += 0.05) {
            perched = f.actor(1).surfaceID == "win-5-0";
            f.run(0.05);
        }
        EXPECT_EQ(perched, test.perches) << test.name;
    }
}

TEST(OppScare, APackComesInBehindTheLeadHuntsWithoutPassingItLeavesWhenOneOfItIsClickedAndTakesTheVisitOverWhenTheLeadHasGone) {
    ScareFixture f;
    f.stage.onEvent = [&f](std::string_view line) { f.events.emplace_back(line); };
    OppPlan plan = f.scare({});
    // Two companions make a group of three with the lead. They are followers within the one visit,
    // so a single result is reported for all of them.
    plan.scare->companions = {OppKind::fox, OppKind::croc};
    ASSERT_TRUE(f.opps.oppArrives(plan));
    ASSERT_EQ(f.opps.followers().size(), 2u);
    EXPECT_TRUE(std::ranges::count(f.events, "opp scare: a group of 3: lion, fox, croc; victims 1"));
    // Pet 1 stands in the left half, so the pack comes from the right, and a larger x means
    // further out, or further back in the queue.
    const double lead = f.opps.run()->body.x;
    EXPECT_GT(f.opps.followers()[0].body.x, lead) << "it came in from the right, the pack further out";
    EXPECT_GT(f.opps.followers()[1].body.x, f.opps.followers()[0].body.x);
    EXPECT_EQ(f.opps.followers()[1].plan.kind, OppKind::croc);

    f.runUntilStage(Stage::standoff);
    ASSERT_EQ(f.record().stage, Stage::standoff);
    for (const OppRun& follower : f.opps.followers())
        EXPECT_GT(follower.body.x, f.opps.run()->body.x) << "a follower queues behind the lead, never past it";

    // A click on the last of the pack shoos the visit: the whole pack leaves.
    const OppRun& last = f.opps.followers().back();
    // The click goes 0.4 of the picture's height above the follower's position, well inside its
    // picture.
    f.pointAt(last.position + QPointF(0, last.sprite->size().height() * 0.4));
    f.pointing.mouseDown(1, 1);
    f.run(0.2);
    ASSERT_TRUE(f.opps.run());
    EXPECT_EQ(f.opps.run()->phase, Phase::leaving);
    for (const OppRun& follower : f.opps.followers()) EXPECT_EQ(follower.phase, Phase::leaving) << "the whole pack leaves";
    for (int step = 0; step < 400 && f.ended.empty(); ++step) f.run(0.05);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "shooed");
    ASSERT_TRUE(f.ended[0].scare);
    EXPECT_EQ(f.ended[0].scare->companions, (std::vector{OppKind::fox, OppKind::croc}));
    EXPECT_TRUE(f.opps.followers().empty());
}

TEST(OppScare, TheCallerPhonesAndTheBrainsAnswerPlaysOutAsACrewThatSendsTheVisitorOffOrACallThatFails) {
    struct Case {
        brain::PoliceResponse answer;
        bool crewComes;
        std::string outcome;
        brain::PoliceResponse summed;
    };
    // The rows are a crew that answers and comes, one that answers but cannot be summoned, and a
    // call nobody answers although a crew would come. The second is summed up as no answer, since
    // what was played counts and not what was planned.
    const Case cases[] = {{brain::PoliceResponse::helps, true, "policeHelped", brain::PoliceResponse::helps},
                          {brain::PoliceResponse::helps, false, "teamedUp", brain::PoliceResponse::noAnswer},
                          {brain::PoliceResponse::noAnswer, true, "teamedUp", brain::PoliceResponse::noAnswer}};
    for (const Case& c : cases) {
        ScareFixture f;
        f.stage.reduceMotion = true;
        f.cases.crewComes = c.crewComes;
        OppPlan plan = f.scare({{.pet = f.pet(2), .role = OppRole::caller}, {.pet = f.pet(3), .role = OppRole::comforter},
                                {.pet = f.pet(4), .role = OppRole::comforter}});
        plan.scare->police = c.answer;
        plan.scare->crew = content::PoliceCrew{.officers = {content::PoliceOfficer{}}};
        ASSERT_TRUE(f.opps.oppArrives(plan));
        // By 2.6 s the caller has dialled, by 5.2 s the answer is in, and a failed call shows by
        // 8.4 s.
        f.run(2.6);
        EXPECT_TRUE(f.spoke("bystander.dial")) << core::enumId(c.answer);
        EXPECT_TRUE(std::ranges::count(f.reader.announced, std::pair<std::string, int>{"Pet 2 is calling the police.", 10}, {}));
        EXPECT_EQ(f.cases.phones.at(0), (std::pair{f.pet(2), PhoneMode::call}));
        f.run(2.6);
        const bool sent = c.answer == brain::PoliceResponse::helps && c.crewComes;
        ASSERT_EQ(f.cases.summoned.size(), sent ? 1u : 0u);
        if (sent) {
            EXPECT_EQ(f.cases.summoned[0], (std::pair{f.record().id, f.pet(1)})) << "the crew comes for the scare, toward its victim";
            // Stands in for the crew's arrival. Called in this branch alone, as the callback is
            // empty when no crew was summoned.
            f.cases.gathered();
            EXPECT_TRUE(f.spoke("opp.police.thanks"));
        } else {
            f.run(3.2);
            EXPECT_TRUE(f.record().callFailed);
        }
        // The line belongs to the planned silence; a crew that fails to come leaves it unsaid.
        EXPECT_EQ(f.spoke("opp.noanswer"), c.answer == brain::PoliceResponse::noAnswer);
        f.run(4);
        ASSERT_EQ(f.ended.size(), 1u);
        EXPECT_EQ(f.ended[0].outcome, c.outcome) << core::enumId(c.answer) << " " << c.crewComes;
        EXPECT_EQ(f.ended[0].scare->police, c.summed);
        f.run(13);
        // The crew is told to leave at the end of a scare even when none came, and once more in
        // the comeback when one did.
        EXPECT_EQ(f.cases.crewLeft, sent ? 2 : 1) << "the comeback's and the end's";
    }
}

TEST(OppScare, TheAlarmSendsAPanicThroughThePetsByThePartsTheyWereGiven) {
    ScareFixture f;
    ASSERT_TRUE(f.opps.oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::shield}, {.pet = f.pet(3), .role = OppRole::freezer}})));
    f.runUntilStage(Stage::burst);
    ASSERT_TRUE(f.record().alarmed);
    f.run(1.5);
    EXPECT_TRUE(f.spoke("opp.snark.brave")) << "the shield stands up to it";
    EXPECT_TRUE(f.spoke("opp.freeze"));
    // Which of the two lines is spoken is left open, so either will do.
    EXPECT_TRUE(f.spoke("opp.panic") || f.spoke("opp.beg")) << "the pet without a part flees";
    f.run(4);
    EXPECT_TRUE(f.record().holds.contains(f.pet(4))) << "held where it fled to";
    const double x = f.actor(4).position.x();
    // The floor runs from 0 to 1920, so pet 4, from x 1200, has to be within 100 points of an end.
    EXPECT_TRUE(x < 100 || x > 1820) << x << ": an end of the floor";
}

TEST(OppScare, CallingEveryoneGathersAtOnceAndTheVisitorLeavesLaterWhileAnAnswerInRetreatChangesNothing) {
    ScareFixture f;
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.opps.oppArrives(f.scare({})));
    f.run(0.1);
    f.opps.respondToOpp(OppResponse::callEveryone);
    // Both hold without any time passing: the gathering happens inside the answer's own call, and
    // pets 2 to 4 all join, the victim not counting among its rescuers.
    EXPECT_TRUE(f.record().pulled);
    EXPECT_EQ(f.record().rescuers.size(), 3u);
    // The visitor goes between 1.2 and 1.5 s after the call, long before the 8.5 s at which a
    // reduced scare leaves by itself.
    f.run(1.2);
    EXPECT_TRUE(f.ended.empty());
    f.run(0.3);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "teamedUp");
    EXPECT_EQ(f.record().stage, Stage::aftermath);
    f.opps.respondToOpp(OppResponse::spray);
    EXPECT_EQ(f.record().outcome, "teamedUp") << "the answer comes too late";
}

TEST(OppScare, HidingTheStageEndsTheScareWithoutASummaryAndLetsItsPetsGo) {
    {
        ScareFixture f;
        f.stage.reduceMotion = true;
        ASSERT_TRUE(f.opps.oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::comforter}})));
        f.run(1);
        // Holding a share keeps the record readable after the visit has let go of it, so its end
        // state can still be checked.
        const std::shared_ptr<OppScare> scare = f.opps.scare();
        f.stage.setHidden(true, HideReason::hotkey);
        f.run(0.1);
        ASSERT_EQ(f.ended.size(), 1u);
        EXPECT_EQ(f.ended[0].outcome, "left");
        EXPECT_FALSE(f.ended[0].scare);
        EXPECT_TRUE(scare->ended);
        EXPECT_EQ(scare->stage, Stage::over);
        EXPECT_FALSE(f.opps.oppRunning());
        EXPECT_FALSE(std::holds_alternative<mode::Scripted>(f.actor(2).mode)) << "the comforter is let go";
    }
}

TEST(OppScare, EndingTheVisitFromOutsideAlsoCutsTheComebackShort) {
    ScareFixture f;
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.opps.oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::rallier}})));
    f.run(0.1);
    f.opps.respondToOpp(OppResponse::shoo);
    // 2 s is long enough for the shooed visitor to be gone and its result reported, and short of
    // the thanks.
    f.run(2);
    ASSERT_EQ(f.ended.size(), 1u);
    ASSERT_TRUE(f.opps.scare()) << "the comeback plays";
    f.opps.endVisit();
    EXPECT_FALSE(f.opps.scare());
    EXPECT_FALSE(f.opps.oppRunning());
    // Twelve seconds outlast the comeback's lines, which an uninterrupted scare has spoken within
    // 8 s.
    f.run(12);
    EXPECT_FALSE(f.spoke("opp.thanks")) << "no step of the ended scare plays";
}

// The visit and its scare share one lifetime: a part still pending when the stage's visitors go
// never plays, while the same part plays when they stay.
TEST(OppScare, APartStillPendingWhenTheVisitorsGoNeverPlays) {
    // The round where the visitors stay proves that the line does come, so its absence in the
    // other is due to their going.
    for (const bool gone : {false, true}) {
        ScareFixture f;
        f.stage.reduceMotion = true;
        auto visitors = std::make_unique<StageOppsLive>(f.parts(), f.views);
        f.stageHooks.install(*visitors);
        ASSERT_TRUE(visitors->oppArrives(f.scare({{.pet = f.pet(2), .role = OppRole::rallier}})));
        f.run(0.1); // it arrives and hands the rallier its part, due a moment later
        ASSERT_TRUE(visitors->scare()->rolesStarted);
        ASSERT_FALSE(f.spoke("opp.rally"));
        if (gone) {
            // Taken out of the hooks before it is destroyed, so that they are not left pointing at
            // an object that no longer exists.
            f.stageHooks.remove(*visitors);
            visitors.reset();
        }
        f.run(2);
        EXPECT_EQ(f.spoke("opp.rally"), !gone) << (gone ? "the visitors went" : "the visitors stayed");
    }
}

TEST(OppScare, AComebackWithoutFriendsStillShowsTheVictimShakenThankingAndClapping) {
    ScareFixture f;
    f.stage.reduceMotion = true;
    for (int n : {2, 3, 4}) f.actor(n).hidden = true;
    ASSERT_TRUE(f.opps.oppArrives(f.scare({})));
    f.run(0.1);
    f.opps.respondToOpp(OppResponse::shoo);
    f.run(1);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].outcome, "shooed");
    f.run(8);
    EXPECT_TRUE(f.spoke("opp.shaken"));
    EXPECT_TRUE(f.spoke("opp.thanks"));
    // Comforting and the shared cheer take friends, and the other three pets are hidden.
    EXPECT_FALSE(f.spoke("opp.comfort"));
    EXPECT_FALSE(f.spoke("opp.together"));
    EXPECT_EQ(f.actor(1).sprite->pose(), core::Pose::clap);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
