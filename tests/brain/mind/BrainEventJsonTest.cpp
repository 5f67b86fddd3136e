/*
 * Fixes the JSON form of brain events and checks that the event variant is fully covered. One list
 * pairs events with their exact text; the other holds events whose records are tested elsewhere
 * and only need to survive a round trip. The test walks both and compares their combined size with
 * the number of variant cases, so a new event needs a row in one of them.
 */
#include "brain/fixtures/JsonForms.hpp"
#include "brain/mind/BrainEvent.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/SurpriseInstance.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kobble::brain {

namespace event {

using testing::A;
using testing::B;

// Pairs each event with its form, where $A and $B stand for the ids A and B. Sitting inside the
// event namespace lets the rows use case names unqualified, while brain:: picks the record when an
// event has the same name, as with MemoryMoment.
std::vector<std::pair<BrainEvent, std::string>> jsonTable() {
    // Arguments go by position: id B, owner A, day 3. The closing pair of false values is written
    // as isGrudge and resolved.
    const Memory memory = Memory::make(B, A, 3, core::Date::fromSeconds(10), MemoryKind::treat, {A}, "Yum.", {}, 0.3,
                                       false, false);
    // B is the id and A the pet. The two empty optionals must leave no key in the written form.
    const brain::TimeOut timeOut{B, A, SentenceKind::stool, std::nullopt, std::nullopt, false,
                                 core::Date::fromSeconds(5), core::Date::fromSeconds(65)};
    // B serves both as the truce's id and as its second pet. Three rows share this value, so they
    // differ only in their outer key.
    const brain::Truce truce{B, A, B, 2, 5, std::nullopt};
    // The outer key names the case. Named fields use their names and unnamed ones their position,
    // so Learned writes "pet" and then "_1". Keys are in alphabetical order, not field order:
    // ChaosChanged{4, 0} means level 4, from 0. Check the order of ids too, since Borrowed takes
    // borrower then owner, but LoanComplaint and LoanEnded take owner then borrower. Doubles keep
    // a decimal point, as in 5.0, while whole-number fields such as the day do not.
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
    // Hides the imported B within this function.
    const core::Uuid B = *core::Uuid::parse("00000000-0000-0000-0000-00000000000B");
    // Default records are enough, because only equality after reading is checked, not the text.
    return {RumorSpread{Rumor{}, B, B}, CaseFiled{PetCase{}}, CaseDecided{PetCase{}}, Posted{Post{}}, Ratioed{Post{}, B},
            Blocked{PhoneBlock{}}, Unblocked{PhoneBlock{}}, ChatNote{brain::ChatNote{}}, FameChanged{FameArc{}},
            Taxed{TaxRecord{}}};
}

} // namespace event

namespace KOBBLE_TEST_UNIT {

using testing::expectForm;

TEST(BrainTypesJson, EveryEventCase) {
    const auto table = event::jsonTable();
    for (const auto& [value, json] : table) {
        // Names the failing row by its JSON, as all rows share the same check.
        SCOPED_TRACE(json);
        expectForm(value, json);
    }
    const auto carried = event::carriedRecords();
    for (const BrainEvent& value : carried) {
        const auto written = core::encodeText(value);
        // Stops here on failure, because the next line dereferences the text.
        ASSERT_TRUE(written.has_value());
        const auto read = core::decodeText<BrainEvent>(*written);
        ASSERT_TRUE(read.has_value()) << *written;
        EXPECT_EQ(*read, value) << *written;
    }
    // The sizes are added without looking for repeats, so keep exactly one row for each event
    // across the two lists.
    EXPECT_EQ(table.size() + carried.size(), std::variant_size_v<BrainEvent::Variant>);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
