/*
 * Checks how a police crew comes to a pet and goes away again. Most tests put the crew's string
 * form into a surprise's parameters; the script's arrival steps read it, drive a vehicle in, let
 * the officers out and hold the run until they have gathered. A crew can also be summoned without
 * a script and then reports through a callback. A crew sent away walks and drives off, and its
 * record goes 14 s later, while clearing removes everything at once. One crew is on the stage at a
 * time, so tests that inspect nodes afterwards keep handles to them.
 */
#include "stage/cases/crews/StageCrews.hpp"

#include "CasesFixture.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/SheetPicture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using content::OfficerRank;
using content::PoliceCrew;
using content::PoliceOfficer;
using content::PoliceVehicle;
using test::CasesWorld;
using test::pet;

constexpr double P = 64;

PoliceOfficer officer(std::string name, OfficerRank rank = OfficerRank::officer) {
    return {.id = core::Uuid::random(), .name = std::move(name), .kind = core::Kind::dog, .rank = rank};
}

PoliceCrew crewOf(PoliceVehicle vehicle, std::vector<PoliceOfficer> officers) {
    return {.vehicle = vehicle, .officers = std::move(officers)};
}

PoliceCrew patrol() { return crewOf(PoliceVehicle::car, {officer("Maple"), officer("Birch")}); }

// The first step holds the run until the officers sit, so the sergeant's step begins after they
// have gathered. The 30 s wait keeps the scene from ending early, which would send the crew away.
content::SurpriseDefinition hearing() {
    return CasesWorld::script("case.sent.warning", {{.action = Action::officerArrive, .target = "b"},
                                                    {.action = Action::sergeantArrive, .target = "b"},
                                                    {.action = Action::wait, .seconds = 30}},
                              60);
}

// Pet 0 reported pet 1 (at x 350); the crew's string form travels as the scene's parameter and its
// members play their roles, as in the brain's hearings.
struct CrewWorld : CasesWorld {
    using CasesWorld::CasesWorld;
    brain::SurpriseInstance played;

    StageCrews& crews() { return cases->crews(); }
    const SurpriseRun& running() const { return *surprises->run(); }
    void hear(std::optional<std::string> crew, const content::SurpriseDefinition& script = hearing()) {
        std::map<std::string, core::Uuid> roles{{"a", pet(0)}, {"b", pet(1)}};
        // Text that decodes gives its officers roles beside the two pets; text that does not adds
        // none, and merging leaves "a" and "b" as set.
        if (const auto read = PoliceCrew::decoded(crew)) roles.merge(read->roles());
        played = instance(script, roles);
        // Set even when the text could not be decoded, so the stage meets the same unreadable
        // string; without a crew the parameter is absent.
        if (crew) played.params["policeCrew"] = *crew;
        surprises->playSurprise(played, script, std::nullopt);
    }
    // Needs a crew on the stage and throws for a vehicle that has not come yet. The reference
    // lasts as long as the crew's scene.
    const CrewVehicle& vehicle(std::size_t n = 0) const { return *cases->crews().scene()->vehicles.at(n); }
    double vehicleX(std::size_t n = 0) const { return vehicle(n).rig.root()->position().x(); }
    PetActor& officerActor(const PoliceOfficer& who) const { return *stage.actor(who.id); }
};

TEST(Crews, VehiclesDriveAtTheirKindsSpeed) {
    EXPECT_EQ(StageCrews::crewSpeed(PoliceVehicle::car), 430);
    EXPECT_EQ(StageCrews::crewSpeed(PoliceVehicle::truck), 380);
    EXPECT_EQ(StageCrews::crewSpeed(PoliceVehicle::chopper), 340);
    EXPECT_EQ(StageCrews::crewSpeed(static_cast<PoliceVehicle>(7)), 400) << "a kind the table lacks";
}

TEST(Crews, VehiclesAreAsWideAsTheCatalogSaysForThePetSize) {
    const std::vector<std::tuple<PetSize, PoliceVehicle, double>> widths{
        {PetSize::small, PoliceVehicle::car, 80},       {PetSize::medium, PoliceVehicle::car, 106},
        {PetSize::large, PoliceVehicle::car, 132},      {PetSize::small, PoliceVehicle::truck, 100},
        {PetSize::medium, PoliceVehicle::truck, 132},   {PetSize::large, PoliceVehicle::truck, 166},
        {PetSize::small, PoliceVehicle::chopper, 104},  {PetSize::medium, PoliceVehicle::chopper, 138},
        {PetSize::large, PoliceVehicle::chopper, 172}};
    CasesWorld w;
    for (const auto& [size, vehicle, width] : widths) {
        test::change(w.stage, &StageSettings::petSize, size);
        EXPECT_EQ(w.cases->crews().vehicleWidth(vehicle), width) << core::enumId(size) << " " << core::enumId(vehicle);
    }
    content::PoliceCatalog wide = content::PoliceCatalog::standard();
    // The loop ended on large, so the stage still has that size and the new width shows without
    // another change.
    wide.vehicles.car.large = 150;
    w.cases->crews().setCatalog(wide);
    EXPECT_EQ(w.cases->crews().vehicleWidth(PoliceVehicle::car), 150);
}

// The usual spot is 1.5 P plus half the vehicle's width from the pet, here 96 + 53 = 149 points. A
// spot past the floor's end is pulled in until the vehicle's edge is 4 points from it, unless that
// brings it too close to the pet: for a pet at 180 the spot 31 becomes 65, while for one at 100
// the vehicle goes to the other side, at 249.
TEST(Crews, AVehicleParksOnTheRoomierSideUnlessThereIsNoRoom) {
    const Surface floor{.id = "floor-1", .y = 0, .minX = 8, .maxX = 1912, .display = 1};
    const double w = 106;
    const double reach = 1.5 * P + w / 2;
    struct Case {
        const char* what;
        double target;
        std::optional<double> side;
        std::vector<StageCrews::Parked> parked;
        StageCrews::Parking expected;
    };
    // A parked vehicle costs one more gap, 106 + 19.2 = 125.2 points. For the pet at 1600 the next
    // spot outward, 1749 + 125.2 = 1874.2, passes the limit of 1855, so the vehicle moves inward
    // to 1623.8 and still counts as on the right.
    const std::vector<Case> cases{
        {"more room to the right: parks on the left", 600, std::nullopt, {}, {600 - reach, -1}},
        {"more room to the left: parks on the right", 1500, std::nullopt, {}, {1500 + reach, 1}},
        {"the given side", 1500, -1.0, {}, {1500 - reach, -1}},
        {"squeezed at the left end: the other side", 100, std::nullopt, {}, {100 + reach, 1}},
        {"clamped inside the floor's end", 180, std::nullopt, {}, {8 + w / 2 + 4, -1}},
        {"no room on the given side: the other", 1842, 1.0, {}, {1842 - reach, -1}},
        {"beside a parked car: one gap further", 600, std::nullopt, {{600 - reach, w}}, {600 - reach - (w + 0.3 * P), -1}},
        {"a gap further would leave the floor: the other way", 1600, 1.0, {{1600 + reach, w}},
         {1600 + reach - (w + 0.3 * P), 1}},
    };
    for (const Case& c : cases) {
        const auto parking = StageCrews::park(floor, c.target, w, c.side, P, c.parked);
        EXPECT_NEAR(parking.x, c.expected.x, 1e-9) << c.what;
        EXPECT_EQ(parking.side, c.expected.side) << c.what;
    }
}

TEST(Crews, APatrolCarDrivesInItsOfficersStepOutAndSitAroundThePet) {
    CrewWorld w;
    const PoliceCrew crew = patrol();
    w.hear(crew.encoded());
    w.frames(0.05);
    ASSERT_TRUE(w.crews().running());
    EXPECT_EQ(w.crews().scene()->surprise, w.played.id);
    EXPECT_EQ(w.reader.announced.back().first, "The police are on the way in a patrol car: Officer Maple, Officer Birch.");
    EXPECT_EQ(w.reader.announced.back().second, 50);
    EXPECT_EQ(std::ranges::count(w.app.sounds, audio::SoundEffect::siren), 1);
    EXPECT_TRUE(w.running().waitingForArrival);
    const CrewVehicle& car = w.vehicle();
    EXPECT_EQ(car.fromSide, -1) << "the pet at 350 has more room to its right";
    EXPECT_LT(w.vehicleX(), car.parkX) << "it drives in from the left edge";
    EXPECT_EQ(car.rig.root()->parent(), &w.stage.scene(1)->zida());
    EXPECT_EQ(car.rig.root()->name(), "policeVehicle");

    // It starts one vehicle width beyond the left edge and moves at 430 points a second: for a
    // width of 106 and a spot at 201, the 307 points take about 0.71 s.
    const double drive = std::abs(car.parkX - (-car.rig.width())) / 430;
    // 0.05 s have already run, so this stops 0.05 s before the arrival and the next stretch ends
    // 0.15 s after it.
    w.frames(drive - 0.1);
    EXPECT_FALSE(car.parked);
    w.frames(0.2);
    EXPECT_TRUE(car.parked);
    EXPECT_NEAR(w.vehicleX(), car.parkX, 0.5);
    w.frames(0.5);
    ASSERT_EQ(w.crews().debugCrew(), (std::vector{crew.officers[0].id, crew.officers[1].id}));
    const PetActor& first = w.officerActor(crew.officers[0]);
    EXPECT_TRUE(first.isOutsider);
    EXPECT_EQ(first.pet.name, "Officer Maple");
    EXPECT_TRUE(w.running().waitingForArrival) << "not yet gathered";

    w.frames(5);
    const double target = w.stage.actor(pet(1))->position.x();
    for (std::size_t i = 0; i < 2; ++i) {
        const PetActor& member = w.officerActor(crew.officers[i]);
        // The officers sit in a row on the car's side of the pet: 350 - 60.8 = 289.2 for the first
        // and 350 - 115.2 = 234.8 for the second.
        EXPECT_NEAR(member.position.x(), target - (0.95 + 0.85 * static_cast<double>(i)) * P, 1) << i;
        EXPECT_EQ(member.pose(), core::Pose::sit);
        EXPECT_FALSE(member.facingLeft) << "facing the pet";
    }
    EXPECT_TRUE(w.stage.actor(pet(1))->facingLeft) << "the pet faces the police";
    EXPECT_FALSE(w.running().waitingForArrival) << "the surprise goes on once they sit";
    EXPECT_EQ(w.effects.shown.front(), std::pair(crew.officers[0].id, brain::StageEffect::exclaim));
    ASSERT_TRUE(w.crews().debugCrewCenter());
    EXPECT_NEAR(w.crews().debugCrewCenter()->x, car.parkX, 0.5);
}

// Each language writes the vehicle inside the arrival sentence itself: German keeps its nouns
// capitalised, Russian declines the vehicle after its preposition.
TEST(Crews, TheArrivalSentenceNamesTheVehicleAsTheLanguageWritesIt) {
    struct Case {
        const char* language;
        PoliceVehicle vehicle;
        const char* part;
    };
    const std::vector<Case> cases{
        {"de", PoliceVehicle::car, "im Streifenwagen unterwegs"},
        {"de", PoliceVehicle::truck, "im Polizeitransporter unterwegs"},
        {"de", PoliceVehicle::chopper, "im Polizeihubschrauber unterwegs"},
        {"ru", PoliceVehicle::car, "на патрульной машине"},
        {"en", PoliceVehicle::chopper, "in a police helicopter"},
    };
    // The current language is shared by the whole program. A destructor puts English back even
    // when a failed ASSERT leaves the test early, so later tests read the sentences they expect.
    struct English {
        ~English() { content::Localizer::setCurrent(content::Translations::english()); }
    } restore;
    for (const Case& c : cases) {
        // Set before the crew is heard, because the sentence is written when the crew sets out.
        content::Localizer::setCurrent(content::Translations::load(KOBBLE_SOURCE_DIR "/content", c.language));
        CrewWorld w;
        w.hear(crewOf(c.vehicle, {officer("Maple"), officer("Birch")}).encoded());
        w.frames(0.05);
        ASSERT_FALSE(w.reader.announced.empty()) << c.language << " " << core::enumId(c.vehicle);
        EXPECT_NE(w.reader.announced.back().first.find(c.part), std::string::npos)
            << c.language << ": " << w.reader.announced.back().first;
    }
}

TEST(Crews, ASlowCrewTakesItsTime) {
    CrewWorld w;
    PoliceCrew crew = patrol();
    crew.slow = true;
    w.hear(crew.encoded());
    w.frames(0.05);
    const CrewVehicle& car = w.vehicle();
    // The same stretch as at full speed but driven at slowSpeed; the flag reaches the stage inside
    // the encoded string. The checks fall 0.1 s before and 0.15 s after the arrival.
    const double drive = std::abs(car.parkX - (-car.rig.width())) / StageCrews::slowSpeed;
    w.frames(drive - 0.15);
    EXPECT_FALSE(car.parked);
    w.frames(0.25);
    EXPECT_TRUE(car.parked);
}

// No text at all, broken text and 9000 blanks are treated alike: no vehicle comes, yet the arrival
// step keeps its hold on the run. The checks at 14.8 s and 15.1 s close in on the 15 s.
TEST(Crews, AnUnreadableCrewSendsNobodyButHoldsTheSurpriseFifteenSeconds) {
    for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>("{"),
                                                   std::optional<std::string>(std::string(9000, ' '))}) {
        CrewWorld w;
        w.hear(text);
        w.run(0.1);
        EXPECT_FALSE(w.crews().running());
        EXPECT_TRUE(w.running().waitingForArrival);
        w.run(14.7);
        EXPECT_TRUE(w.running().waitingForArrival);
        w.run(0.3);
        EXPECT_FALSE(w.running().waitingForArrival);
    }
}

TEST(Crews, AHelicoptersPilotStaysInTheSeatAndOneOfficerGetsOut) {
    CrewWorld w;
    const PoliceCrew crew = crewOf(PoliceVehicle::chopper, {officer("Alder", OfficerRank::pilot), officer("Rowan")});
    w.hear(crew.encoded());
    w.frames(0.05);
    const CrewVehicle& heli = w.vehicle();
    EXPECT_GT(heli.rig.root()->position().y(), 4 * P) << "it flies in high";
    w.frames(8);
    ASSERT_TRUE(heli.parked);
    ASSERT_EQ(heli.pilot, crew.officers[0].id);
    EXPECT_EQ(w.crews().debugCrew(), (std::vector{crew.officers[0].id, crew.officers[1].id}));
    const PetActor& pilot = w.officerActor(crew.officers[0]);
    EXPECT_GE(pilot.sprite->xScale(), 0.28);
    EXPECT_LE(pilot.sprite->xScale(), 0.42);
    // The pilot is an actor like the others but is drawn small and pinned to the seat: its x is
    // the seat's, mapped through the rig to the floor, and its height is held in rideLift.
    EXPECT_NEAR(pilot.position.x(), heli.rig.point(heli.rig.seat()->x()), 0.5);
    EXPECT_NEAR(pilot.rideLift, heli.rig.seat()->y(), 0.5);
    const double target = w.stage.actor(pet(1))->position.x();
    // The pilot takes no place in the row, so the second officer listed sits at the first
    // distance, 60.8 points.
    EXPECT_NEAR(w.officerActor(crew.officers[1]).position.x(), target - 0.95 * P, 1);
    EXPECT_NE(std::abs(pilot.position.x() - target), 0.95 * P) << "the pilot does not gather";
    EXPECT_FALSE(w.running().waitingForArrival);
}

TEST(Crews, ATrucksFourthOfficerStepsOutBeyondTheLastExit) {
    CrewWorld w;
    w.stage.reduceMotion = true;
    const PoliceCrew crew =
        crewOf(PoliceVehicle::truck, {officer("A"), officer("B"), officer("C"), officer("D")});
    w.hear(crew.encoded());
    w.frames(0.05);
    const CrewVehicle& truck = w.vehicle();
    EXPECT_NEAR(w.vehicleX(), truck.parkX, 0.5) << "under reduce motion it shows at its spot";
    // With reduced motion there is no drive, just a pause: the truck is not yet parked at 0.35 s
    // and is parked by 0.45 s.
    w.frames(0.3);
    EXPECT_FALSE(truck.parked);
    w.frames(0.1);
    EXPECT_TRUE(truck.parked);
    // Enough for the first officer to appear; the loop then moves on 0.05 s for the next one and
    // reads it while it is still at its exit.
    w.frames(0.01);
    const auto& exits = truck.rig.exits();
    ASSERT_EQ(exits.size(), 3u);
    // A parked truck faces its pet; the officers appear 0.05 s apart.
    for (int i = 0; i < 4; ++i) {
        // The first three officers use the three exits; the fourth uses the last exit plus 0.7 P,
        // 44.8 points further along the truck. The rig's point() turns that offset into a floor x
        // for the way the truck faces.
        const double offset = exits[std::min<std::size_t>(2, static_cast<std::size_t>(i))] + std::max(0, i - 2) * 0.7 * P;
        const PetActor* actor = w.stage.actor(crew.officers[static_cast<std::size_t>(i)].id);
        ASSERT_NE(actor, nullptr) << i;
        EXPECT_NEAR(actor->position.x(), truck.rig.point(offset), 0.5) << i;
        w.frames(0.05);
    }
}

TEST(Crews, TheSergeantComesInASecondCarFromTheOtherEdge) {
    CrewWorld w;
    PoliceCrew crew = patrol();
    crew.sergeant = officer("Oak", OfficerRank::sergeant);
    crew.judge = officer("Elm", OfficerRank::judge);
    w.hear(crew.encoded());
    w.frames(0.05);
    EXPECT_EQ(w.reader.announced.back().first,
              "The police are on the way in a patrol car: Officer Maple, Officer Birch, Sgt. Oak, Judge Elm.");
    // Long enough for the first crew to gather, which the sergeant's step waits for.
    w.frames(8);
    ASSERT_EQ(w.crews().scene()->vehicles.size(), 2u) << "the runner went on to the sergeant";
    EXPECT_EQ(w.reader.announced.back().first, "Sgt. Oak is on the way in a second patrol car.");
    EXPECT_EQ(std::ranges::count(w.app.sounds, audio::SoundEffect::siren), 2);
    const CrewVehicle& second = w.vehicle(1);
    EXPECT_EQ(second.rig.kind(), PoliceVehicle::car);
    EXPECT_EQ(second.fromSide, -w.vehicle(0).fromSide);
    EXPECT_EQ(second.officers, std::vector{*crew.sergeant});
    w.frames(8);
    EXPECT_EQ(w.crews().debugVehicles(), (std::vector{PoliceVehicle::car, PoliceVehicle::car}));
    EXPECT_NE(w.stage.actor(crew.sergeant->id), nullptr);
    EXPECT_EQ(w.stage.actor(crew.judge->id)->pet.name, "Judge Elm") << "the judge stepped out of the first car";
}

TEST(Crews, NoSergeantComesForACrewWithoutOneOrAfterTheCrewWasCleared) {
    CrewWorld w;
    w.hear(patrol().encoded());
    w.frames(10);
    EXPECT_EQ(w.crews().scene()->vehicles.size(), 1u);
    PoliceCrew crew = patrol();
    crew.sergeant = officer("Oak", OfficerRank::sergeant);
    CrewWorld cleared;
    cleared.hear(crew.encoded());
    cleared.frames(0.05);
    cleared.cases->clearCrews();
    // Called by hand, since the run still carries a crew with a sergeant; with the crew's scene
    // cleared there is nothing for the second car to join.
    cleared.cases->crews().sergeantArrives(*cleared.stage.actor(pet(1)), *cleared.surprises->heldRun().lock());
    EXPECT_FALSE(cleared.crews().running());
}

TEST(Crews, SentAwayOfficersWalkBackAndTheCarDrivesOffTheWayItCame) {
    CrewWorld w;
    const PoliceCrew crew = patrol();
    w.hear(crew.encoded());
    w.frames(10);
    const auto scene = w.crews().scene();
    const CrewVehicle& car = w.vehicle();
    const auto root = car.rig.root();
    const auto zone = scene->zones.at(0);
    // Read before the car turns round, since its facing decides where an exit lies on the floor.
    const double door = car.rig.point(car.rig.exits()[0]);
    ASSERT_TRUE(w.zoneFor(zone));
    w.cases->crewLeaves();
    EXPECT_TRUE(scene->leaving);
    EXPECT_TRUE(car.leaving);
    EXPECT_TRUE(scene->zones.empty());
    EXPECT_FALSE(w.zoneFor(zone)) << "its zones are released";
    double lastX = 0;
    double walked = 0;
    for (; walked < 3 && w.stage.actor(crew.officers[0].id); walked += 0.05) {
        // Read before each step, because the officer is taken off the stage on reaching the door
        // and cannot be asked afterwards.
        lastX = w.officerActor(crew.officers[0]).position.x();
        w.frames(0.05);
    }
    EXPECT_NEAR(lastX, door, 10) << "back at its door";
    EXPECT_LT(walked, 3);
    EXPECT_TRUE(w.crews().debugCrew().empty()) << "the officers are in";
    EXPECT_EQ(w.stage.actor(crew.officers[0].id), nullptr);
    EXPECT_TRUE(car.rig.facingLeft()) << "it came from the left and goes back there";
    w.frames(2);
    EXPECT_EQ(root->parent(), nullptr) << "it drove off";
    EXPECT_TRUE(w.crews().running()) << "the record stays until the sweep";
    // walked + 2 + (12.1 - walked) = 14.1 s since the crew was sent away, however long the walk
    // took, which is just past the 14 s sweep.
    w.frames(12.1 - walked);
    EXPECT_FALSE(w.crews().running());
}

TEST(Crews, ACarSentAwayWhileDrivingInStopsAndGoesBack) {
    CrewWorld w;
    w.hear(patrol().encoded());
    w.frames(0.2);
    const CrewVehicle& car = w.vehicle();
    const double stopped = w.vehicleX();
    w.cases->crewLeaves();
    // The second call has to change nothing for a car already going back.
    w.cases->crewLeaves();
    w.frames(0.05);
    EXPECT_LT(w.vehicleX(), stopped) << "already on its way back";
    EXPECT_TRUE(car.rig.facingLeft());
    EXPECT_TRUE(w.crews().debugCrew().empty());
    w.frames(1);
    // The car has left the scene but its record waits for the sweep, so the reference still holds.
    EXPECT_EQ(car.rig.root()->parent(), nullptr);
}

TEST(Crews, ReduceMotionFadesTheCrewAwayInPlace) {
    CrewWorld w;
    w.stage.reduceMotion = true;
    const PoliceCrew crew = patrol();
    w.hear(crew.encoded());
    w.frames(2);
    // An officer stops being an actor at once while its sprite fades on, so the sprite is held
    // here to watch it go.
    const auto sprite = w.officerActor(crew.officers[0]).sprite;
    const CrewVehicle& car = w.vehicle();
    const double x = w.vehicleX();
    w.cases->crewLeaves();
    EXPECT_EQ(w.stage.actor(crew.officers[0].id), nullptr) << "officers vanish at once";
    // The two fades are told apart by looking at 0.15 s, between the officers' 0.1 s and the car's
    // 0.2 s, and again at 0.25 s.
    w.frames(0.15);
    EXPECT_EQ(sprite->parent(), nullptr) << "in 0.1 s";
    EXPECT_NE(car.rig.root()->parent(), nullptr);
    EXPECT_EQ(w.vehicleX(), x);
    w.frames(0.1);
    EXPECT_EQ(car.rig.root()->parent(), nullptr) << "faded out in 0.2 s where it stood";
}

TEST(Crews, ClearingTakesEverythingAtOnceAndANewCrewClearsTheOld) {
    CrewWorld w;
    const PoliceCrew first = patrol();
    w.hear(first.encoded());
    w.frames(10);
    // Handles to the first crew's nodes outlive its scene, which the second crew will replace.
    const auto oldRoot = w.vehicle().rig.root();
    const auto sprite = w.officerActor(first.officers[0]).sprite;
    w.cases->crewLeaves();
    w.frames(0.5);
    // A new hearing 5 s later: its crew ends the old one at once, and the old sweep spares it.
    w.surprises->finishSurprise();
    w.frames(4.5);
    const PoliceCrew second = patrol();
    w.hear(second.encoded());
    w.frames(0.05);
    EXPECT_EQ(oldRoot->parent(), nullptr);
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(w.stage.actor(first.officers[0].id), nullptr);
    // 0.5 + 4.5 + 0.05 + 10 = 15.05 s after the first crew was sent away, so its sweep has come
    // due while the second crew is here.
    w.frames(10);
    EXPECT_TRUE(w.crews().running()) << "the 14 s sweep was the old scene's";
    EXPECT_EQ(w.crews().debugCrew().size(), 2u);
    w.cases->clearCrews();
    EXPECT_FALSE(w.crews().running());
    for (const auto& o : second.officers) EXPECT_EQ(w.stage.actor(o.id), nullptr);
}

// The crew is sent away, not cleared: it still needs time to walk and drive off, so the flag is
// checked and not its absence.
TEST(Crews, TheEndOfTheCaseSceneSendsItsCrewAway) {
    CrewWorld w;
    w.hear(patrol().encoded());
    w.frames(10);
    const auto scene = w.crews().scene();
    w.surprises->finishSurprise();
    EXPECT_TRUE(scene->leaving);
}

TEST(Crews, AStageHiddenWhileTheCrewComesShowsNothingAndClearsIt) {
    CrewWorld w;
    w.stage.setHidden(true, HideReason::hotkey);
    // The summons succeeds on a hidden stage too; the crew is put in place unseen and lasts until
    // the world ticks.
    ASSERT_TRUE(w.cases->summonCrewFor(core::Uuid::random(), patrol(), *w.stage.actor(pet(1)), {}, [] {}));
    const CrewVehicle& car = w.vehicle();
    // Held: the car goes with the crew.
    const auto root = car.rig.root();
    EXPECT_EQ(root->alpha(), 0);
    EXPECT_NEAR(w.vehicleX(), car.parkX, 0.5) << "placed at its spot, not driven";
    w.frames(0.5);
    EXPECT_FALSE(w.crews().running()) << "the hidden stage's world tick clears it";
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(Crews, ACrewSummonedForAScareGathersAndSaysSoOnce) {
    CrewWorld w;
    const core::Uuid scare = core::Uuid::random();
    int gathered = 0;
    PetActor& victim = *w.stage.actor(pet(2));
    victim.mode = mode::Scripted{}; // the scare holds it
    const PoliceCrew crew = patrol();
    // A crew for a scare has no script to hold, so its gathering is told through the callback,
    // counted here to show that it comes once. The pets listed share one zone with the officers.
    ASSERT_TRUE(w.cases->summonCrewFor(scare, crew, victim, {pet(2), pet(3)}, [&] { ++gathered; }));
    EXPECT_EQ(w.crews().scene()->surprise, scare);
    EXPECT_EQ(w.reader.announced.back().first, "The police are on the way in a patrol car: Officer Maple, Officer Birch.");
    EXPECT_EQ(std::ranges::count(w.app.sounds, audio::SoundEffect::siren), 1);
    EXPECT_TRUE(w.zoneFor({pet(2), pet(3), crew.officers[0].id, crew.officers[1].id})) << "the cast and its officers";
    EXPECT_FALSE(w.cases->summonCrewFor(core::Uuid::random(), crew, victim, {}, [] {})) << "one crew at a time";
    w.frames(10);
    EXPECT_EQ(gathered, 1);
    EXPECT_NEAR(w.officerActor(crew.officers[0]).position.x(), victim.position.x() - 0.95 * P, 1);
    w.cases->crewLeaves();
    EXPECT_TRUE(w.crews().scene()->leaving);
    // Past the 14 s sweep, so that the refusal checked next comes from the hidden pet and not from
    // a crew still here.
    w.frames(15);
    EXPECT_FALSE(w.crews().running());

    victim.hidden = true;
    EXPECT_FALSE(w.cases->summonCrewFor(scare, crew, victim, {}, [] {}));
    EXPECT_FALSE(w.crews().running());
}

TEST(Crews, TheAccusedWalksToItsStoolAfterTheHearing) {
    CrewWorld w;
    const PoliceCrew crew = crewOf(PoliceVehicle::truck, {officer("Maple"), officer("Birch")});
    w.hear(crew.encoded());
    w.frames(12);
    // Ending the hearing sends the crew off and releases its zones before the time-out begins; the
    // 15 s then cover the pet's walk to its stool.
    w.surprises->finishSurprise();
    w.cases->beginTimeOut(w.spell(1, brain::SentenceKind::stool));
    w.frames(15);
    ASSERT_EQ(w.cases->timeOutPets().size(), 1u);
    EXPECT_TRUE(w.scene(1).seated) << "the officers sent away leave its way free";
    EXPECT_NEAR(w.stage.actor(pet(1))->position.x(), w.scene(1).x, 1);
}

// A truck crew with its sergeant's car and the judge at the bench, then a helicopter with its pilot
// in the seat, kept to look at.
TEST(Crews, ContactSheet) {
    CrewWorld w({1400, 300});
    PoliceCrew crew = crewOf(PoliceVehicle::truck, {officer("Maple"), officer("Birch"), officer("Hazel")});
    crew.sergeant = officer("Oak", OfficerRank::sergeant);
    crew.judge = officer("Elm", OfficerRank::judge);
    // The helper casts just "a" and "b" itself, so the "j" that opens the court comes from the
    // crew's own roles, and an officer presides instead of a pet.
    w.hear(crew.encoded(),
           CasesWorld::script("case.sent.court", {{.action = Action::officerArrive, .target = "b"},
                                                  {.action = Action::sergeantArrive, .target = "b"},
                                                  {.actor = "j", .action = Action::courtOpen, .target = "b"},
                                                  {.actor = "j", .action = Action::gavel},
                                                  {.action = Action::wait, .seconds = 30}},
                              60));
    // Time for both arrivals in turn and for the court to open, before the script runs out.
    w.frames(24);
    ASSERT_EQ(w.crews().scene()->vehicles.size(), 2u);
    EXPECT_TRUE(w.cases->court().debugCourtOpen());
    EXPECT_FALSE(test::keepSheet(*w.stage.scene(1), QColor("#C9D6E3"), "cases-crew-court.png").isNull());

    CrewWorld air({900, 300});
    air.hear(crewOf(PoliceVehicle::chopper, {officer("Alder", OfficerRank::pilot), officer("Rowan")}).encoded());
    air.frames(8);
    EXPECT_FALSE(test::keepSheet(*air.stage.scene(1), QColor("#C9D6E3"), "cases-helicopter.png").isNull());
    air.cases->crewLeaves();
    // 1.2 s into the departure, long before the sweep takes the crew's record.
    air.frames(1.2);
    EXPECT_FALSE(test::keepSheet(*air.stage.scene(1), QColor("#C9D6E3"), "cases-helicopter-leaving.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
