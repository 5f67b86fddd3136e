/*
 * Fixes the JSON form of brain inputs, the reading of show scores in their two accepted shapes,
 * and the pet that an input is aimed at. A table pairs inputs with their text, and the first test
 * runs each row and records which variant cases it has seen. The score test splices small
 * fragments into an otherwise complete show outcome, so a failure can only come from the scores.
 * The last test builds inputs directly and needs no JSON.
 */
#include "brain/fixtures/JsonForms.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/MemoryMoment.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kobble::brain {

namespace input {

using testing::A;
using testing::B;

// Rows are written with $A and $B in place of the ids A and B. An input may have several rows,
// which is useful where an optional field changes the form.
std::vector<std::pair<BrainInput, std::string>> jsonTable() {
    // By position: roles, contestants, winners, then scores. Roles are written as an object, but
    // scores as one flat list, ["$B",3]. The number key in answers becomes the text "1", and the
    // empty optional before it leaves no key.
    const ShowOutcome show{"quiz", "Quiz night", {{"host", A}}, {A, B}, {B}, {{B, 3}}, true, std::nullopt, std::map<int, bool>{{1, true}}};
    // B is the victim and A stood up to the fox. The empty ran list is still written, unlike the
    // empty optional at the end. OppVisit and OppScare both use this value.
    const brain::OppVisit visit{content::OppKind::fox, "disguise", B, {A}, {}, "shooed", std::nullopt};
    // A is the culprit and B the victim; both bystander rows carry it.
    const Trouble trouble{TroubleKind::wreck, A, B, "tower"};
    // SetComfortPet, SportsResult and SetOccasion appear with and without their optional value: an
    // empty one leaves its key out and is not written as null, while a false yoursWon is written.
    // Unnamed fields are keyed by position, so Rename gives "_0" and "_1". Maps keyed by pet, as
    // in SetSportsSides and MatchDayKits, become objects with the ids as keys. Inputs without
    // fields still write an empty object. Key order hides field order: Bonked takes the flung pet
    // first, and ProjectAdmired takes the builder before the admirer.
    return {
        {Pet{A}, R"({"pet":{"_0":"$A"}})"},
        {Treat{A}, R"({"treat":{"_0":"$A"}})"},
        {PickUp{A}, R"({"pickUp":{"_0":"$A"}})"},
        {Thrown{A}, R"({"thrown":{"_0":"$A"}})"},
        {DragOffWork{A}, R"({"dragOffWork":{"_0":"$A"}})"},
        {SurpriseChoice{A, "spray"}, R"({"surpriseChoice":{"choice":"spray","surprise":"$A"}})"},
        {SurpriseEnded{A}, R"({"surpriseEnded":{"surprise":"$A"}})"},
        {FightIntervened{A}, R"({"fightIntervened":{"fight":"$A"}})"},
        {MemoryMomentChoice{MemoryMoment{moment::ColdShoulder{A, std::nullopt}},
                            brain::MemoryMomentChoice::sorry},
         R"({"memoryMomentChoice":{"_0":{"coldShoulder":{"pet":"$A"}},"_1":"sorry"}})"},
        {MakeItUp{A}, R"({"makeItUp":{"memory":"$A"}})"},
        {MakePeace{A, B}, R"({"makePeace":{"a":"$A","b":"$B"}})"},
        {GroupHang{}, R"({"groupHang":{}})"},
        {TreatsForAll{}, R"({"treatsForAll":{}})"},
        {Brb{}, R"({"brb":{}})"},
        {Talk{TalkAnswer::dismiss}, R"({"talk":{"_0":"dismiss"}})"},
        {WinBack{A, WinBackStep::lofi}, R"({"winBack":{"pet":"$A","step":"lofi"}})"},
        {BoxTreat{A}, R"({"boxTreat":{"_0":"$A"}})"},
        {Rename{A, "Mochi"}, R"({"rename":{"_0":"$A","_1":"Mochi"}})"},
        {BringOut{A}, R"({"bringOut":{"_0":"$A"}})"},
        {SendHome{A}, R"({"sendHome":{"_0":"$A"}})"},
        {SetChaos{ChaosLevel::unhinged}, R"({"setChaos":{"_0":"unhinged"}})"},
        {CareAnswered{A, false}, R"({"careAnswered":{"good":false,"pet":"$A"}})"},
        {ChangeClothes{A}, R"({"changeClothes":{"_0":"$A"}})"},
        {DressesThemselves{A, true}, R"({"dressesThemselves":{"_0":"$A","_1":true}})"},
        {SetComfortPet{A}, R"({"setComfortPet":{"_0":"$A"}})"},
        {SetComfortPet{std::nullopt}, R"({"setComfortPet":{}})"},
        {ComfortVisit{A}, R"({"comfortVisit":{"_0":"$A"}})"},
        {SetComfortDrama{ComfortDrama::heavy}, R"({"setComfortDrama":{"_0":"heavy"}})"},
        {AssignSportsSides{}, R"({"assignSportsSides":{}})"},
        {SetSportsSides{{{A, "yours"}, {B, "rival"}}},
         R"({"setSportsSides":{"_0":{"$A":"yours","$B":"rival"}}})"},
        {SportsResult{std::nullopt, "Lions"}, R"({"sportsResult":{"team":"Lions"}})"},
        {SportsResult{false, "Lions"}, R"({"sportsResult":{"team":"Lions","yoursWon":false}})"},
        {ProjectAdmired{A, B, "tower"},
         R"({"projectAdmired":{"admirer":"$B","builder":"$A","project":"tower"}})"},
        {ProjectWrecked{A, B, "tower"},
         R"({"projectWrecked":{"builder":"$A","project":"tower","vandal":"$B"}})"},
        {ProjectDefended{A, {A, B}, B, "tower"},
         R"({"projectDefended":{"builder":"$A","defenders":["$A","$B"],"project":"tower","vandal":"$B"}})"},
        {WindowDefended{A, B}, R"({"windowDefended":{"intruder":"$B","owner":"$A"}})"},
        {InstinctChase{A, B, true}, R"({"instinctChase":{"caught":true,"chaser":"$A","target":"$B"}})"},
        {Bonked{A, B}, R"({"bonked":{"flung":"$A","onto":"$B"}})"},
        {Rescued{A, B, std::nullopt}, R"({"rescued":{"hero":"$A","runner":"$B"}})"},
        {MatchDayKits{{{A, "home"}}}, R"({"matchDayKits":{"_0":{"$A":"home"}}})"},
        {OppVisit{visit},
         R"({"oppVisit":{"_0":{"opp":"fox","outcome":"shooed","ran":[],"stoodUp":["$A"],"trick":"disguise","victim":"$B"}}})"},
        {OppScare{OppScareReport{visit,
                                 {OppRolePlan{A, OppRole::filmer, FilmStyle::live}},
                                 PoliceResponse::helps,
                                 {A},
                                 {B},
                                 {content::OppKind::croc}}},
         R"({"oppScare":{"_0":{"companions":["croc"],"police":"helps","rescuers":["$A"],"roles":[{"film":"live","pet":"$A","role":"filmer"}],"victims":["$B"],"visit":{"opp":"fox","outcome":"shooed","ran":[],"stoodUp":["$A"],"trick":"disguise","victim":"$B"}}}})"},
        {SetOccasion{"wedding"}, R"({"setOccasion":{"_0":"wedding"}})"},
        {SetOccasion{std::nullopt}, R"({"setOccasion":{}})"},
        {ShowPlayed{show},
         R"({"showPlayed":{"_0":{"answers":{"1":true},"contestants":["$A","$B"],"finished":true,"name":"Quiz night","roles":{"host":"$A"},"scores":["$B",3],"show":"quiz","winners":["$B"]}}})"},
        {LoanAnswer{A, LoanChoice::letGo}, R"({"loanAnswer":{"belonging":"$A","choice":"letGo"}})"},
        {CaseAnswer{A, brain::CaseAnswer::sortItOut}, R"({"caseAnswer":{"answer":"sortItOut","case":"$A"}})"},
        {CaseRuling{A, brain::CaseRuling::timeOut}, R"({"caseRuling":{"case":"$A","ruling":"timeOut"}})"},
        {LetOut{A}, R"({"letOut":{"_0":"$A"}})"},
        {BystandersActed{trouble, {BystanderAct{B, BystanderMove::film, A, false, FilmStyle::video}}},
         R"({"bystandersActed":{"_0":{"culprit":"$A","kind":"wreck","project":"tower","victim":"$B"},"_1":[{"calmed":false,"film":"video","move":"film","pet":"$B","side":"$A"}]}})"},
        {BystanderCall{trouble, B},
         R"({"bystanderCall":{"_0":{"culprit":"$A","kind":"wreck","project":"tower","victim":"$B"},"reporter":"$B"}})"},
        {BeginFarewell{A}, R"({"beginFarewell":{"_0":"$A"}})"},
        {EndFarewell{GreatFarewellReport{
             A, GreatFarewellOutcome::stayed, {FarewellTruceAttempt{B, FarewellTruceOutcome::hug}}, {B}}},
         R"({"endFarewell":{"_0":{"outcome":"stayed","pet":"$A","truces":[{"other":"$B","outcome":"hug"}],"watchers":["$B"]}}})"},
        {PostcardShown{A}, R"({"postcardShown":{"_0":"$A"}})"},
        {BeginVacation{A, "pebble-lake", 2}, R"({"beginVacation":{"hours":2,"pet":"$A","place":"pebble-lake"}})"},
        {CallBack{A}, R"({"callBack":{"_0":"$A"}})"},
    };
}

} // namespace input

namespace KOBBLE_TEST_UNIT {

using testing::A;
using testing::B;
using testing::expectForm;

TEST(BrainTypesJson, EveryInputCase) {
    // A set, because inputs with two rows must count once. Comparing the table's size instead
    // would let those extra rows stand in for an absent case.
    std::set<std::size_t> covered;
    for (const auto& [value, json] : input::jsonTable()) {
        SCOPED_TRACE(json);
        expectForm(value, json);
        covered.insert(value.index());
    }
    EXPECT_EQ(covered.size(), std::variant_size_v<BrainInput::Variant>) << "one row per case at least";
}

TEST(BrainTypesJson, ShowScoresReadTheOlderObjectFormAndRefuseAHalfPair) {
    // Wraps the fragment in an object with every other required key and swaps in the real ids, so
    // callers can write $A.
    const auto read = [](const std::string& scores) {
        return core::decodeText<ShowOutcome>(
            testing::withIds(R"({"contestants":[],"finished":true,"name":"Quiz night","roles":{},"scores":)" +
                             scores + R"(,"show":"quiz","winners":[]})"));
    };
    const ShowScores both{{A, 2}, {B, 3}};
    EXPECT_EQ(read(R"({"$A":2,"$B":3})").value().scores, both) << "the form older files wrote";
    // The pairs come in the other order but give the same scores, so order carries no meaning.
    EXPECT_EQ(read(R"(["$B",3,"$A",2])").value().scores, both);
    // $A is read as 1 and then as 2, and the 2 stays.
    EXPECT_EQ(read(R"(["$A",1,"$A",2,"$B",3])").value().scores, both)
        << "a pet named twice keeps its later score";
    // An empty list is valid and means no scores.
    EXPECT_EQ(read("[]").value().scores, ShowScores{});

    // A list of odd length fails as a whole, at "scores". A wrong element fails at its place in
    // the flat list, where even places hold ids and odd places hold numbers: "2" as text and 2.5
    // both fail at 1. In the object form the path ends in the pet's id, and a bare 3 fits neither
    // form.
    const struct {
        const char* scores;
        const char* path;
    } broken[] = {{R"(["$A",2,"$B"])", "scores"},    {R"(["$A","2"])", "scores[1]"},
                  {R"([2,"$A"])", "scores[0]"},      {R"(["$A",2.5])", "scores[1]"},
                  {R"({"$A":"many"})", "scores.$A"}, {"3", "scores"}};
    for (const auto& [scores, path] : broken) {
        const auto outcome = read(scores);
        // Stops the test if the text was read after all, since error() below needs a failure.
        ASSERT_FALSE(outcome.has_value()) << scores;
        // The expected path may contain $A, so it needs the same id replacement as the input.
        EXPECT_EQ(outcome.error().path, testing::withIds(path)) << scores << ": " << outcome.error().message;
    }
}

TEST(BrainTypesJson, PetTarget) {
    EXPECT_EQ(BrainInput(input::Pet{A}).petTarget(), A);
    EXPECT_EQ(BrainInput(input::WinBack{A, WinBackStep::tuna}).petTarget(), A);
    EXPECT_EQ(BrainInput(input::Rename{A, "x"}).petTarget(), A);
    EXPECT_EQ(BrainInput(input::ComfortVisit{B}).petTarget(), B) << "the visited pet, not the comfort pet";
    // Clearing the comfort pet names nobody, so the target depends on the value as well as on the
    // case.
    EXPECT_FALSE(BrainInput(input::SetComfortPet{std::nullopt}).petTarget().has_value());
    EXPECT_EQ(BrainInput(input::SetComfortPet{A}).petTarget(), A);
    // Carrying an id is not enough to have a target: MakeItUp holds a memory's id, MakePeace names
    // two pets, and EndFarewell keeps its pet inside the report.
    for (const BrainInput& concernsNone :
         {BrainInput(input::MakeItUp{A}), BrainInput(input::MakePeace{A, B}), BrainInput(input::PostcardShown{A}),
          BrainInput{input::EndFarewell{GreatFarewellReport{A, GreatFarewellOutcome::left, {}, {}}}}, BrainInput(input::Brb{})})
        EXPECT_FALSE(concernsNone.petTarget().has_value()) << concernsNone.index();
    EXPECT_EQ(BrainInput(input::LetOut{A}).petTarget(), A);
    // The start of a farewell has a target, although its end, checked above, has none.
    EXPECT_EQ(BrainInput(input::BeginFarewell{A}).petTarget(), A);
    // Both carry A, but inputs of different cases are never equal.
    EXPECT_NE(BrainInput(input::SurpriseChoice{A, "x"}), BrainInput(input::SurpriseEnded{A}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
