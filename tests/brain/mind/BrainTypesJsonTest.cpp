#include "brain/mind/BehaviorAction.hpp"
#include "brain/mind/BrainContext.hpp"
#include "brain/mind/BrainEvent.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/SurpriseInstance.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

const core::Uuid A = *core::Uuid::parse("00000000-0000-0000-0000-00000000000A");
const core::Uuid B = *core::Uuid::parse("00000000-0000-0000-0000-00000000000B");

// Writes the ids of A and B where the expected text says $A and $B.
std::string withIds(std::string text) {
    for (const auto& [mark, id] : {std::pair{"$A", A}, std::pair{"$B", B}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, 2, id.text());
    return text;
}

template <class T>
void expectForm(const T& value, const std::string& expected) {
    const std::string json = withIds(expected);
    const auto written = core::encodeText(value);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, json);
    const auto read = core::decodeText<T>(json);
    ASSERT_TRUE(read.has_value()) << json << ": " << read.error().message;
    EXPECT_EQ(*read, value) << json;
}

} // namespace

namespace input {

using KOBBLE_TEST_UNIT::A;
using KOBBLE_TEST_UNIT::B;

std::vector<std::pair<BrainInput, std::string>> jsonTable() {
    const ShowOutcome show{"quiz", "Quiz night", {{"host", A}}, {A, B}, {B}, {{B, 3}}, true, std::nullopt, std::map<int, bool>{{1, true}}};
    const brain::OppVisit visit{content::OppKind::fox, "disguise", B, {A}, {}, "shooed", std::nullopt};
    const Trouble trouble{TroubleKind::wreck, A, B, "tower"};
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
         R"({"showPlayed":{"_0":{"answers":{"1":true},"contestants":["$A","$B"],"finished":true,"name":"Quiz night","roles":{"host":"$A"},"scores":{"$B":3},"show":"quiz","winners":["$B"]}}})"},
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
    };
}

} // namespace input

namespace event {

using KOBBLE_TEST_UNIT::A;
using KOBBLE_TEST_UNIT::B;

std::vector<std::pair<BrainEvent, std::string>> jsonTable() {
    const Memory memory = Memory::make(B, A, 3, core::Date::fromSeconds(10), MemoryKind::treat, {A}, "Yum.", {}, 0.3,
                                       false, false);
    const brain::TimeOut timeOut{B, A, SentenceKind::stool, std::nullopt, std::nullopt, false,
                                 core::Date::fromSeconds(5), core::Date::fromSeconds(65)};
    const brain::Truce truce{B, A, B, 2, 5, std::nullopt};
    return {
        {BrainEvent::speak(A, "sided.with", {{"other", "pet:x"}}),
         R"({"speak":{"line":{"key":"sided.with","params":{"other":"pet:x"}},"pet":"$A"}})"},
        {BrainEvent::emote(A, Mood::sus), R"({"emote":{"mood":"sus","pet":"$A"}})"},
        {BrainEvent::effect(A, StageEffect::zzz), R"({"effect":{"effect":"zzz","pet":"$A"}})"},
        {TrustChanged{A, 4.5, 5}, R"({"trustChanged":{"from":4.5,"pet":"$A","to":5.0}})"},
        {BrainEvent::memoryAdded(memory),
         R"({"memoryAdded":{"_0":{"actors":["$A"],"at":10.0,"day":3,"id":"$B","isGrudge":false,"kind":"treat","owner":"$A","params":{},"resolved":false,"salience":0.3,"template":"Yum."}}})"},
        {Surprise{SurpriseInstance{A, "fight", "fight", {{"a", A}}, core::Date::fromSeconds(1), 25, {}, std::nullopt}},
         R"({"surprise":{"_0":{"duration":25.0,"id":"$A","params":{},"roles":{"a":"$A"},"startedAt":1.0,"tag":"fight","type":"fight"}}})"},
        {SurpriseResolved{A, std::nullopt}, R"({"surpriseResolved":{"surprise":"$A"}})"},
        {FightStarted{ActiveFight{A, A, B, core::Date::fromSeconds(2), std::nullopt}},
         R"({"fightStarted":{"_0":{"a":"$A","b":"$B","id":"$A","startedAt":2.0}}})"},
        {FightEnded{A, "none", B}, R"({"fightEnded":{"fight":"$A","outcome":"none","winner":"$B"}})"},
        {SideTaken{A, B}, R"({"sideTaken":{"against":"$B","with":"$A"}})"},
        {MemoryMoment{brain::MemoryMoment{moment::Jealous{A, B, 1, 12}}},
         R"({"memoryMoment":{"_0":{"jealous":{"favorite":"$B","favoriteCount":12,"pet":"$A","petCount":1}}}})"},
        {MovedOut{A, core::Date::fromSeconds(7)}, R"({"movedOut":{"pet":"$A","since":7.0}})"},
        {CameHome{A}, R"({"cameHome":{"pet":"$A"}})"},
        {Learned{A, LearnedTrait{LearnedID::nightOwl, 4}}, R"({"learned":{"_1":{"dayLearned":4,"id":"nightOwl"},"pet":"$A"}})"},
        {CrushStarted{A, B}, R"({"crushStarted":{"from":"$A","to":"$B"}})"},
        {CrushEnded{A, B}, R"({"crushEnded":{"from":"$A","to":"$B"}})"},
        {PetJoined{A}, R"({"petJoined":{"_0":"$A"}})"},
        {BrainEvent::petStatusChanged(A), R"({"petStatusChanged":{"_0":"$A"}})"},
        {DayTick{12}, R"({"dayTick":{"_0":12}})"},
        {GroupHang{}, R"({"groupHang":{}})"},
        {WelcomeHomeParty{A}, R"({"welcomeHomeParty":{"pet":"$A"}})"},
        {TruceMade{truce}, R"({"truceMade":{"_0":{"a":"$A","b":"$B","id":"$B","since":2,"until":5}}})"},
        {TruceBroken{truce}, R"({"truceBroken":{"_0":{"a":"$A","b":"$B","id":"$B","since":2,"until":5}}})"},
        {TruceHeld{truce}, R"({"truceHeld":{"_0":{"a":"$A","b":"$B","id":"$B","since":2,"until":5}}})"},
        {BelongingsChanged{}, R"({"belongingsChanged":{}})"},
        {Borrowed{BorrowOutcome::late, A, B, "scarf"}, R"({"borrowed":{"_0":"late","borrower":"$A","item":"scarf","owner":"$B"}})"},
        {LoanComplaint{A, B, "scarf"}, R"({"loanComplaint":{"borrower":"$B","item":"scarf","owner":"$A"}})"},
        {LoanEnded{LoanEnd::gift, A, B, "scarf"}, R"({"loanEnded":{"_0":"gift","borrower":"$B","item":"scarf","owner":"$A"}})"},
        {TimeOutStarted{timeOut},
         R"({"timeOutStarted":{"_0":{"companion":false,"id":"$B","kind":"stool","pet":"$A","since":5.0,"until":65.0}}})"},
        {TimeOutEnded{timeOut, TimeOutEnd::letOut, std::nullopt},
         R"({"timeOutEnded":{"_0":{"companion":false,"id":"$B","kind":"stool","pet":"$A","since":5.0,"until":65.0},"how":"letOut"}})"},
        {ChaosChanged{4, 0}, R"({"chaosChanged":{"from":0,"level":4}})"},
        {FarewellBegan{A}, R"({"farewellBegan":{"pet":"$A"}})"},
        {FarewellCalledOff{A}, R"({"farewellCalledOff":{"pet":"$A"}})"},
        {PetDeparted{A}, R"({"petDeparted":{"_0":"$A"}})"},
    };
}

// Events carrying the records of other features, whose own forms are tested with them.
std::vector<BrainEvent> carriedRecords() {
    const core::Uuid B = *core::Uuid::parse("00000000-0000-0000-0000-00000000000B");
    return {RumorSpread{Rumor{}, B, B}, CaseFiled{PetCase{}}, CaseDecided{PetCase{}}, Posted{Post{}}, Ratioed{Post{}, B},
            Blocked{PhoneBlock{}}, Unblocked{PhoneBlock{}}, ChatNote{brain::ChatNote{}}, FameChanged{FameArc{}},
            Taxed{TaxRecord{}}};
}

} // namespace event

namespace KOBBLE_TEST_UNIT {

TEST(BrainTypesJson, EveryInputCase) {
    std::set<std::size_t> covered;
    for (const auto& [value, json] : input::jsonTable()) {
        SCOPED_TRACE(json);
        expectForm(value, json);
        covered.insert(value.index());
    }
    EXPECT_EQ(covered.size(), std::variant_size_v<BrainInput::Variant>) << "one row per case at least";
}

TEST(BrainTypesJson, EveryEventCase) {
    const auto table = event::jsonTable();
    for (const auto& [value, json] : table) {
        SCOPED_TRACE(json);
        expectForm(value, json);
    }
    const auto carried = event::carriedRecords();
    for (const BrainEvent& value : carried) {
        const auto written = core::encodeText(value);
        ASSERT_TRUE(written.has_value());
        const auto read = core::decodeText<BrainEvent>(*written);
        ASSERT_TRUE(read.has_value()) << *written;
        EXPECT_EQ(*read, value) << *written;
    }
    EXPECT_EQ(table.size() + carried.size(), std::variant_size_v<BrainEvent::Variant>);
}

template <class Variant, std::size_t... I>
std::vector<std::string_view> tagsIn(std::index_sequence<I...>) {
    return {std::variant_alternative_t<I, Variant>::tag...};
}

// The tags of a tagged variant's cases in index order.
template <class T>
std::vector<std::string_view> caseTags() {
    using Variant = typename T::Variant;
    return tagsIn<Variant>(std::make_index_sequence<std::variant_size_v<Variant>>{});
}

// Whether `older` appears within `tags` in the same order, new cases possibly between.
bool keepsOrder(const std::vector<std::string_view>& tags, const std::vector<std::string_view>& older) {
    auto at = tags.begin();
    for (const std::string_view tag : older) {
        at = std::find(at, tags.end(), tag);
        if (at == tags.end()) return false;
        ++at;
    }
    return true;
}

// The case index feeds the record hash, so the cases joined from the concerns' lists keep the order
// they have always had; a concern's new case may join its list.
TEST(BrainTypesJson, CaseOrderIsKept) {
    const std::vector<std::string_view> inputs{
        "pet", "treat", "pickUp", "thrown", "dragOffWork", "surpriseChoice", "surpriseEnded", "fightIntervened",
        "memoryMomentChoice", "makeItUp", "makePeace", "groupHang", "treatsForAll", "brb", "talk", "winBack",
        "boxTreat", "rename", "bringOut", "sendHome", "setChaos", "careAnswered", "changeClothes",
        "dressesThemselves", "setComfortPet", "comfortVisit", "setComfortDrama", "assignSportsSides",
        "setSportsSides", "sportsResult", "projectAdmired", "projectWrecked", "projectDefended", "windowDefended",
        "instinctChase", "bonked", "rescued", "matchDayKits", "oppVisit", "oppScare", "setOccasion", "showPlayed",
        "loanAnswer", "caseAnswer", "caseRuling", "letOut", "bystandersActed", "bystanderCall", "beginFarewell",
        "endFarewell", "postcardShown"};
    const std::vector<std::string_view> events{
        "speak", "emote", "effect", "trustChanged", "memoryAdded", "surprise", "surpriseResolved", "fightStarted",
        "fightEnded", "sideTaken", "memoryMoment", "movedOut", "cameHome", "learned", "crushStarted", "crushEnded",
        "petJoined", "petStatusChanged", "dayTick", "groupHang", "welcomeHomeParty", "rumorSpread", "truceMade",
        "truceBroken", "truceHeld", "belongingsChanged", "borrowed", "loanComplaint", "loanEnded", "caseFiled",
        "caseDecided", "timeOutStarted", "timeOutEnded", "posted", "ratioed", "blocked", "unblocked", "chatNote",
        "fameChanged", "taxed", "chaosChanged", "farewellBegan", "farewellCalledOff", "petDeparted"};
    EXPECT_TRUE(keepsOrder(caseTags<BrainInput>(), inputs));
    EXPECT_TRUE(keepsOrder(caseTags<BrainEvent>(), events));
    EXPECT_FALSE(keepsOrder(caseTags<BrainInput>(), {"treat", "pet"}));
}

TEST(BrainTypesJson, OneCaseKeyExactly) {
    const std::string message = "Invalid number of keys found, expected one.";
    for (const std::string text : {R"({"nap":{},"sit":{}})", R"({})", R"({"snooze":{}})"}) {
        const auto read = core::decodeText<BehaviorAction>(text);
        ASSERT_FALSE(read.has_value()) << text;
        EXPECT_EQ(read.error().message, message) << text;
    }
    EXPECT_EQ(core::decodeText<BehaviorAction>(R"({"nap":{},"extra":1})"), BehaviorAction{action::Nap{}})
        << "keys that are no case are ignored";
    expectForm(BehaviorAction{action::Nap{}}, R"({"nap":{}})");
    expectForm(BehaviorAction{action::Visit{A}}, R"({"visit":{"_0":"$A"}})");
    expectForm(BehaviorAction{action::InstinctChase{B}}, R"({"instinctChase":{"_0":"$B"}})");
    EXPECT_FALSE(core::decodeText<BehaviorAction>(R"({"visit":{}})").has_value()) << "the pet is required";
    EXPECT_FALSE(core::decodeText<BehaviorAction>(R"({"nap":true})").has_value()) << "the payload is an object";

    const auto twoMoments = core::decodeText<MemoryMoment>(withIds(R"({"coldShoulder":{"pet":"$A"},"jealous":{}})"));
    ASSERT_FALSE(twoMoments.has_value());
    EXPECT_EQ(twoMoments.error().message, message);
    const auto twoInputs = core::decodeText<BrainInput>(withIds(R"({"pet":{"_0":"$A"},"treat":{"_0":"$A"}})"));
    ASSERT_FALSE(twoInputs.has_value());
    EXPECT_EQ(twoInputs.error().message, message);
}

TEST(BrainTypesJson, MomentsAndLabels) {
    expectForm(MemoryMoment{moment::ColdShoulder{A, std::nullopt}}, R"({"coldShoulder":{"pet":"$A"}})");
    expectForm(MemoryMoment{moment::ColdShoulder{A, B}}, R"({"coldShoulder":{"other":"$B","pet":"$A"}})");
    expectForm(MemoryMoment{moment::Peacemaker{A, A, B, RelationshipLabel::beef, RelationshipLabel::tension}},
               R"({"peacemaker":{"a":"$A","after":"tension","b":"$B","before":"beef","peacemaker":"$A"}})");
    EXPECT_FALSE(core::decodeText<MemoryMoment>(withIds(R"({"peacemaker":{"peacemaker":"$A","a":"$A","b":"$B","before":"foes","after":"beef"}})")));
}

TEST(BrainTypesJson, ContextAndSurprise) {
    const BrainContext fresh;
    EXPECT_TRUE(fresh.available && fresh.frontWindowExists);
    EXPECT_FALSE(fresh.blocked || fresh.typing);
    EXPECT_EQ(fresh.windowCount, 0);
    EXPECT_TRUE(fresh.nearby.empty() && fresh.occupied.empty());

    BrainContext busy;
    busy.nearby[A] = {B};
    busy.occupied = {B};
    busy.lastHelperAlertAt = core::Date::fromSeconds(99.5);
    const auto text = core::encodeText(busy);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(core::decodeText<BrainContext>(*text), busy);

    auto withoutAlert = core::encodeText(fresh);
    ASSERT_TRUE(withoutAlert.has_value());
    EXPECT_EQ(withoutAlert->find("lastHelperAlertAt"), std::string::npos);
    EXPECT_EQ(core::decodeText<BrainContext>(*withoutAlert), fresh);
    std::string noTyping = *withoutAlert;
    noTyping.replace(noTyping.find(",\"typing\":false"), 15, "");
    const auto failed = core::decodeText<BrainContext>(noTyping);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().path, "typing");
    EXPECT_FALSE(core::decodeText<BrainContext>(R"({"nearby":{"not-an-id":[]}})").has_value());

    const SurpriseInstance plain{A, "fight", "fight", {{"a", A}, {"b", B}}, core::Date::fromSeconds(3), 25, {{"k", "v"}},
                                 std::nullopt};
    const auto written = core::encodeText(plain);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->find("rareCoat"), std::string::npos);
    EXPECT_EQ(core::decodeText<SurpriseInstance>(*written), plain);
}

TEST(BrainTypesJson, RawTextsMatchExactly) {
    EXPECT_EQ(core::enumFromId<WinBackStep>("tuna"), WinBackStep::tuna);
    EXPECT_FALSE(core::enumFromId<WinBackStep>("Tuna").has_value());
    EXPECT_FALSE(core::enumFromId<StageEffect>("Hearts").has_value());
    EXPECT_EQ(core::enumFromId<FightChoice>("pullApart"), FightChoice::pullApart);
    EXPECT_EQ(label(WinBackStep::note), "Write a sorry note");
    EXPECT_FALSE(core::decodeText<BrainInput>(withIds(R"({"talk":{"_0":"Resolve"}})")).has_value());
}

TEST(BrainTypesJson, PetTarget) {
    EXPECT_EQ(BrainInput(input::Pet{A}).petTarget(), A);
    EXPECT_EQ(BrainInput(input::WinBack{A, WinBackStep::tuna}).petTarget(), A);
    EXPECT_EQ(BrainInput(input::Rename{A, "x"}).petTarget(), A);
    EXPECT_EQ(BrainInput(input::ComfortVisit{B}).petTarget(), B) << "the visited pet, not the comfort pet";
    EXPECT_FALSE(BrainInput(input::SetComfortPet{std::nullopt}).petTarget().has_value());
    EXPECT_EQ(BrainInput(input::SetComfortPet{A}).petTarget(), A);
    for (const BrainInput& concernsNone :
         {BrainInput(input::MakeItUp{A}), BrainInput(input::MakePeace{A, B}), BrainInput(input::PostcardShown{A}),
          BrainInput{input::EndFarewell{GreatFarewellReport{A, GreatFarewellOutcome::left, {}, {}}}}, BrainInput(input::Brb{})})
        EXPECT_FALSE(concernsNone.petTarget().has_value()) << concernsNone.index();
    EXPECT_EQ(BrainInput(input::LetOut{A}).petTarget(), A);
    EXPECT_EQ(BrainInput(input::BeginFarewell{A}).petTarget(), A);
    EXPECT_NE(BrainInput(input::SurpriseChoice{A, "x"}), BrainInput(input::SurpriseEnded{A}));
}

} // namespace
} // namespace kobble::brain
