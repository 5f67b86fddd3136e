/*
 * Tests how a police crew is put together and how it is found again later. The verdict, the kind
 * of case and the accused's standing choose a vehicle, the vehicle sets the number of officers,
 * and a fuss or a court adds one extra member. The crew is then encoded into scene parameters,
 * from which officers and names are looked up while the scene runs; afterwards the case keeps the
 * crew. Drawing moves the brain's streams, so the order of calls matters wherever two crews are
 * compared.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OfficerRank;
using content::OfficerTemper;
using content::PoliceCrew;
using content::PoliceVehicle;
using testing::JusticeWorld;

struct PoliceCrews : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;

    // Miso reports and Pip is accused in each crew made here. Without a forced vehicle the rules
    // of the case choose one.
    PoliceCrew crew(CaseVerdict verdict, bool fuss, bool court, std::optional<PoliceVehicle> forcing = std::nullopt) {
        return justice::rollCrew(brain, verdict, world.miso, world.pip, 0.6, std::nullopt, fuss, court, forcing);
    }
};

TEST_F(PoliceCrews, TheVehicleFollowsTheCase) {
    const auto vehicle = [&](CaseVerdict verdict, std::optional<TroubleKind> trouble, bool fuss, bool court) {
        return justice::policeVehicle(brain, verdict, world.pip, trouble, fuss, court);
    };
    // Fuss is weighed before court: with both set the answer is a car, and only without the fuss
    // does court bring the chopper.
    EXPECT_EQ(vehicle(CaseVerdict::timeOut, std::nullopt, true, true), PoliceVehicle::car) << "a fuss, even in court";
    EXPECT_EQ(vehicle(CaseVerdict::timeOut, std::nullopt, false, true), PoliceVehicle::chopper);
    EXPECT_EQ(vehicle(CaseVerdict::warning, TroubleKind::chase, false, false), PoliceVehicle::chopper);
    EXPECT_EQ(vehicle(CaseVerdict::settled, TroubleKind::fight, false, false), PoliceVehicle::car);
    EXPECT_EQ(vehicle(CaseVerdict::dismissed, std::nullopt, false, false), PoliceVehicle::car);
    EXPECT_EQ(vehicle(CaseVerdict::backfired, std::nullopt, false, false), PoliceVehicle::truck);
    (void)brain.debugChaos(3);
    EXPECT_EQ(vehicle(CaseVerdict::backfired, std::nullopt, false, false), PoliceVehicle::truck) << "chaos 3";
    (void)brain.debugChaos(4);
    EXPECT_EQ(vehicle(CaseVerdict::backfired, std::nullopt, false, false), PoliceVehicle::chopper) << "chaos 4";
    (void)brain.debugChaos(0);
    // Chaos is back at 0 here, so the accused's score is what lifts the time-out from car to
    // chopper. The backfired case keeps its truck, since this score does not count there.
    world.recordOf(world.pip).menace = 4.2; // score 0.7
    EXPECT_EQ(vehicle(CaseVerdict::timeOut, std::nullopt, false, false), PoliceVehicle::chopper);
    EXPECT_EQ(vehicle(CaseVerdict::backfired, std::nullopt, false, false), PoliceVehicle::truck);
}

TEST_F(PoliceCrews, EachVehicleBringsItsOfficersAndTheLastMemberSitsApart) {
    const PoliceCrew car = crew(CaseVerdict::warning, false, false);
    ASSERT_EQ(car.officers.size(), 2u);
    EXPECT_NE(car.officers[0].temper, car.officers[1].temper) << "the second leans the other way";
    EXPECT_FALSE(car.sergeant || car.judge);

    const PoliceCrew chopper = crew(CaseVerdict::timeOut, false, true);
    ASSERT_EQ(chopper.officers.size(), 2u);
    EXPECT_EQ(chopper.officers[1].rank, OfficerRank::pilot);
    ASSERT_TRUE(chopper.judge);
    EXPECT_EQ(chopper.judge->rank, OfficerRank::judge);

    // A forced vehicle wins over the car that a fuss would bring, yet the fuss still adds its
    // sergeant.
    const PoliceCrew forced = crew(CaseVerdict::warning, true, false, PoliceVehicle::truck);
    EXPECT_EQ(forced.vehicle, PoliceVehicle::truck);
    EXPECT_EQ(forced.officers.size(), 3u);
    ASSERT_TRUE(forced.sergeant);
    EXPECT_EQ(forced.sergeant->rank, OfficerRank::sergeant);
    EXPECT_EQ(forced.sergeant->temper, OfficerTemper::strict);

    const PoliceCrew both = crew(CaseVerdict::timeOut, true, true);
    EXPECT_EQ(both.officers.size(), 2u) << "one extra member for a fuss in court";
    ASSERT_TRUE(both.sergeant && both.judge);
    // Both fields hold the same single member, so whoever counts the crew from these fields must
    // not count it twice. The judge's rank wins.
    EXPECT_EQ(*both.sergeant, *both.judge);
    EXPECT_EQ(both.judge->rank, OfficerRank::judge);

    std::set<core::Uuid> ids;
    for (const auto& member : forced.everyone()) ids.insert(member.id);
    // Three officers of the truck and one sergeant make four, each with an id of its own.
    EXPECT_EQ(ids.size(), 4u);
}

TEST_F(PoliceCrews, NamesAndKindsKeepClearOfTheHousehold) {
    // The lower-case spelling is deliberate: names are compared without regard to case.
    world.add("maple", {}, Kind::fox);
    const PoliceCrew truck = crew(CaseVerdict::timeOut, false, false, PoliceVehicle::truck);
    for (const auto& member : truck.everyone()) {
        EXPECT_NE(member.name, "Maple") << "a pet's name in another case is still taken";
        EXPECT_NE(member.kind, Kind::fox) << "the household has a fox";
    }
    // Shrinking the pools to one name and one unusable kind forces the fallbacks. The first
    // officer uses up "Birch", so the second gets the fixed name, and the fixed kind is given even
    // though a fox lives here.
    world.editContent([](content::ContentBundle& bundle) {
        bundle.cases.police.names = {"Birch"};
        bundle.cases.police.kinds = {"dragon"};
    });
    const PoliceCrew sparse = crew(CaseVerdict::warning, false, false);
    EXPECT_EQ(sparse.officers[0].name, "Birch");
    EXPECT_EQ(sparse.officers[1].name, "Pip") << "the names ran out";
    EXPECT_EQ(sparse.officers[1].kind, Kind::fox) << "no kind to draw from";
}

TEST_F(PoliceCrews, TheJudgeIsOfTheFirstJudgeKindStillFree) {
    world.add("Hoot", {}, Kind::owl);
    int penguinsFree = 0;
    // Twelve days give varied crews, because officers draw their kinds too and may take the
    // penguin before the judge is chosen. Those days prove nothing about the judge and are
    // skipped.
    for (int day = 0; day < 12; ++day) {
        world.setDay(day);
        const PoliceCrew court = crew(CaseVerdict::timeOut, false, true);
        if (std::ranges::find(court.officers, Kind::penguin, &content::PoliceOfficer::kind) != court.officers.end())
            continue; // an officer took the penguin
        ++penguinsFree;
        EXPECT_EQ(court.judge->kind, Kind::penguin) << "the owl is the household's";
    }
    // Guards against an empty proof: at least one day must have reached the check inside the loop.
    EXPECT_GT(penguinsFree, 0);
    // Avoiding the household's kinds is a preference, not a ban. With only the owl left in the
    // pool it is used despite Hoot.
    world.editContent([](content::ContentBundle& bundle) { bundle.cases.police.kinds = {"owl"}; });
    EXPECT_EQ(crew(CaseVerdict::timeOut, false, true).officers[0].kind, Kind::owl)
        << "only household kinds left: they are drawn after all";
}

TEST_F(PoliceCrews, TheSameStreamsDrawTheSameCrew) {
    // Copied before the first roll, so both brains draw from the same position; copying after it
    // would compare two different crews.
    Brain again = brain;
    const PoliceCrew first = crew(CaseVerdict::timeOut, false, true);
    const PoliceCrew second =
        justice::rollCrew(again, CaseVerdict::timeOut, world.miso, world.pip, 0.6, std::nullopt, false, true, {});
    EXPECT_EQ(first, second);
    EXPECT_NE(crew(CaseVerdict::timeOut, false, true), first) << "the stream moved on";
    // Three false alarms is where crying wolf begins, and the crew sent to that reporter is marked
    // slow.
    world.recordOf(world.miso).falseAlarms = 3;
    EXPECT_TRUE(crew(CaseVerdict::warning, false, false).slow);
}

TEST_F(PoliceCrews, TheLeadsTemperLeansByTheAccusedsStanding) {
    world.recordOf(world.pip).menace = 6;
    EXPECT_EQ(justice::temperPrior(brain, world.pip)[0].second, 0.75);
    // Assigning a whole new record also wipes the menace of 6, so only the good standing is at
    // work. The two results lie equally far from 0.5, at 0.75 and 0.25.
    world.recordOf(world.pip) = CitizenRecord{.good = 6};
    EXPECT_EQ(justice::temperPrior(brain, world.pip)[0].second, 0.25);
}

TEST_F(PoliceCrews, AnOfficersIdHasTheShapeOfARandomIdFromFourDraws) {
    core::PCG32 generator = core::PCG32::seeded(7, 9);
    // This twin generator is stepped by hand. Ending up equal shows that making an id uses exactly
    // four draws, so whatever is drawn next from the same stream stays in place.
    core::PCG32 counted = generator;
    const std::string text = justice::officerID(generator).text();
    for (int draw = 0; draw < 4; ++draw) counted.next32();
    EXPECT_EQ(generator, counted);
    // In the hyphenated text form, index 14 is the version digit, 4 for random ids, and index 19
    // holds the variant.
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(text[19], '8');
}

TEST_F(PoliceCrews, ParametersCarryTheCrewAndWhatThePoliceKnow) {
    const PoliceCrew car = crew(CaseVerdict::warning, true, false);
    // The records change after the crew was rolled, so crewParams reads what is known now. Two
    // false alarms are enough for knowAlarm, but the crew itself is not slow.
    world.recordOf(world.pip).menace = 2.1; // 0.35: a troublemaker
    world.recordOf(world.miso).falseAlarms = 2;
    auto params = justice::crewParams(brain, car, world.miso, world.pip, true);
    EXPECT_EQ(PoliceCrew::decoded(params["policeCrew"]), car);
    EXPECT_EQ(params["vehicle"], "car");
    EXPECT_EQ(params["c"], "pet:" + car.officers[0].id.text());
    EXPECT_EQ(params["s"], "pet:" + car.sergeant->id.text());
    for (const char* flag : {"complainer", "sergeant", "knowMenace", "knowAlarm"}) EXPECT_EQ(params[flag], "yes") << flag;
    for (const char* absent : {"truck", "air", "knowGood", "slow", "e", "j"}) EXPECT_FALSE(params.contains(absent)) << absent;

    std::map<std::string, std::string> court;
    std::map<std::string, core::Uuid> roles;
    const core::Uuid bea = world.add("Bea");
    // A second chance has no length, so neither minutes nor n appears. The audience list holds
    // bare ids joined by commas, the w entries carry the "pet:" prefix, and roles maps the same
    // keys to plain ids.
    justice::addCourtParams(CourtPlan{CourtRuling::secondChance}, {world.miso, bea}, court, roles);
    EXPECT_EQ(court, (std::map<std::string, std::string>{{"court", "yes"},
                                                         {"ruling", "secondChance"},
                                                         {"secondChance", "yes"},
                                                         {"audience", world.miso.text() + "," + bea.text()},
                                                         {"w1", "pet:" + world.miso.text()},
                                                         {"w2", "pet:" + bea.text()}}));
    EXPECT_EQ(roles, (std::map<std::string, core::Uuid>{{"w1", world.miso}, {"w2", bea}}));
    // The maps are reused from the call above, so the empty audience has to replace the earlier
    // list.
    justice::addCourtParams(CourtPlan{CourtRuling::service, 25}, {}, court, roles);
    EXPECT_EQ(court["minutes"], "25");
    EXPECT_EQ(court["n"], "25");
    EXPECT_EQ(court["audience"], "");
}

TEST_F(PoliceCrews, OfficersAreFoundOnRunningScenesThenInCases) {
    const PoliceCrew fuss = crew(CaseVerdict::warning, true, false);
    const core::Uuid scene = brain.newID();
    brain.activeSurprises[scene] = SurpriseInstance{.id = scene, .type = "case.call.fuss",
                                                   .params = {{"policeCrew", fuss.encoded()}}};
    EXPECT_EQ(justice::crewOfficer(brain, fuss.sergeant->id), fuss.sergeant);
    EXPECT_EQ(justice::crewNames(brain).at(fuss.sergeant->id), fuss.sergeant->title());

    world.file(world.miso, world.pip, CaseStatus::warning).crew = fuss;
    // With the scene gone, only the crew stored in the case can answer. crewOfficer falls back to
    // it, while crewNames reads running scenes alone.
    brain.activeSurprises.clear();
    EXPECT_EQ(justice::crewOfficer(brain, fuss.officers[1].id), fuss.officers[1]) << "kept in its case";
    EXPECT_TRUE(justice::crewNames(brain).empty()) << "names only for crews out now";
    EXPECT_EQ(justice::crewOfficer(brain, world.miso), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
