/*
 * Checks the JSON form of the brain's tagged variants and of the records stored beside them. A
 * variant is written as an object with one key, the tag of its case, whose value is the payload
 * object. The tests compare exact texts, read written values back, and feed in malformed texts
 * that must be refused. Compile-time helpers at the top list a variant's tags, so that the order
 * of its cases can be compared with a fixed list.
 */
#include "brain/fixtures/JsonForms.hpp"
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

// The forms every stored variant shares and the records beside them; each variant's cases are
// checked one by one in BrainInputJsonTest and BrainEventJsonTest.
namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::A;
using testing::B;
using testing::expectForm;
using testing::withIds;

// The index pack is deduced from the argument, so a caller names only the variant. Expanding it
// reads the static tag of each alternative in turn; a case type without a tag does not compile.
template <class Variant, std::size_t... I>
std::vector<std::string_view> tagsIn(std::index_sequence<I...>) {
    return {std::variant_alternative_t<I, Variant>::tag...};
}

// The tags of a tagged variant's cases in index order.
template <class T>
std::vector<std::string_view> caseTags() {
    using Variant = typename T::Variant;
    // Works for a type that exposes its std::variant as a nested type called Variant.
    return tagsIn<Variant>(std::make_index_sequence<std::variant_size_v<Variant>>{});
}

// Whether `older` appears within `tags` in the same order, new cases possibly between.
bool keepsOrder(const std::vector<std::string_view>& tags, const std::vector<std::string_view>& older) {
    // The cursor only moves forward, past each match. With tags a, x, b the older list a, b is
    // found, but b, a is not: after b there is nothing left to search.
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
    // Removing, renaming or moving one of these cases fails the check, while a new one may be put
    // anywhere.
    const std::vector<std::string_view> inputs{
        "pet", "treat", "pickUp", "thrown", "dragOffWork", "surpriseChoice", "surpriseEnded", "fightIntervened",
        "memoryMomentChoice", "makeItUp", "makePeace", "groupHang", "treatsForAll", "brb", "talk", "winBack",
        "boxTreat", "rename", "bringOut", "sendHome", "setChaos", "careAnswered", "changeClothes",
        "dressesThemselves", "setComfortPet", "comfortVisit", "setComfortDrama", "assignSportsSides",
        "setSportsSides", "sportsResult", "projectAdmired", "projectWrecked", "projectDefended", "windowDefended",
        "instinctChase", "bonked", "rescued", "matchDayKits", "oppVisit", "oppScare", "setOccasion", "showPlayed",
        "loanAnswer", "caseAnswer", "caseRuling", "letOut", "bystandersActed", "bystanderCall", "beginFarewell",
        "endFarewell", "postcardShown", "beginVacation", "callBack"};
    const std::vector<std::string_view> events{
        "speak", "emote", "effect", "trustChanged", "memoryAdded", "surprise", "surpriseResolved", "fightStarted",
        "fightEnded", "sideTaken", "memoryMoment", "movedOut", "cameHome", "learned", "crushStarted", "crushEnded",
        "petJoined", "petStatusChanged", "dayTick", "groupHang", "welcomeHomeParty", "rumorSpread", "truceMade",
        "truceBroken", "truceHeld", "belongingsChanged", "borrowed", "loanComplaint", "loanEnded", "caseFiled",
        "caseDecided", "timeOutStarted", "timeOutEnded", "posted", "ratioed", "blocked", "unblocked", "chatNote",
        "fameChanged", "taxed", "chaosChanged", "farewellBegan", "farewellCalledOff", "petDeparted"};
    EXPECT_TRUE(keepsOrder(caseTags<BrainInput>(), inputs));
    EXPECT_TRUE(keepsOrder(caseTags<BrainEvent>(), events));
    // Shows that the helper can fail: the search for pet starts behind treat and runs to the end.
    EXPECT_FALSE(keepsOrder(caseTags<BrainInput>(), {"treat", "pet"}));
}

TEST(BrainTypesJson, OneCaseKeyExactly) {
    const std::string message = "Invalid number of keys found, expected one.";
    // Two known cases, no key at all, and a single unknown key give the same error, because only
    // keys that name a case are counted.
    for (const std::string text : {R"({"nap":{},"sit":{}})", R"({})", R"({"snooze":{}})"}) {
        const auto read = core::decodeText<BehaviorAction>(text);
        ASSERT_FALSE(read.has_value()) << text;
        EXPECT_EQ(read.error().message, message) << text;
    }
    EXPECT_EQ(core::decodeText<BehaviorAction>(R"({"nap":{},"extra":1})"), BehaviorAction{action::Nap{}})
        << "keys that are no case are ignored";
    expectForm(BehaviorAction{action::Nap{}}, R"({"nap":{}})");
    // A payload value without a name of its own is stored under _0. In the expected text $A and $B
    // stand for the ids of the two test pets.
    expectForm(BehaviorAction{action::Visit{A}}, R"({"visit":{"_0":"$A"}})");
    expectForm(BehaviorAction{action::InstinctChase{B}}, R"({"instinctChase":{"_0":"$B"}})");
    EXPECT_FALSE(core::decodeText<BehaviorAction>(R"({"visit":{}})").has_value()) << "the pet is required";
    EXPECT_FALSE(core::decodeText<BehaviorAction>(R"({"nap":true})").has_value()) << "the payload is an object";

    // The jealous payload lacks its fields, yet the error is the one about the number of keys, so
    // that count is checked before a payload's contents are reported.
    const auto twoMoments = core::decodeText<MemoryMoment>(withIds(R"({"coldShoulder":{"pet":"$A"},"jealous":{}})"));
    ASSERT_FALSE(twoMoments.has_value());
    EXPECT_EQ(twoMoments.error().message, message);
    const auto twoInputs = core::decodeText<BrainInput>(withIds(R"({"pet":{"_0":"$A"},"treat":{"_0":"$A"}})"));
    ASSERT_FALSE(twoInputs.has_value());
    EXPECT_EQ(twoInputs.error().message, message);
}

TEST(BrainTypesJson, MomentsAndLabels) {
    // An empty optional leaves its key out instead of writing null. Keys are written in
    // alphabetical order, not in the order of the fields, as the next two forms show.
    expectForm(MemoryMoment{moment::ColdShoulder{A, std::nullopt}}, R"({"coldShoulder":{"pet":"$A"}})");
    expectForm(MemoryMoment{moment::ColdShoulder{A, B}}, R"({"coldShoulder":{"other":"$B","pet":"$A"}})");
    expectForm(MemoryMoment{moment::Peacemaker{A, A, B, RelationshipLabel::beef, RelationshipLabel::tension}},
               R"({"peacemaker":{"a":"$A","after":"tension","b":"$B","before":"beef","peacemaker":"$A"}})");
    // The form matches the one above except for foes, which is not a relationship label, so the
    // whole moment is refused.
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
    // The half second checks that a time keeps its fraction when written and read back.
    busy.lastHelperAlertAt = core::Date::fromSeconds(99.5);
    const auto text = core::encodeText(busy);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(core::decodeText<BrainContext>(*text), busy);

    auto withoutAlert = core::encodeText(fresh);
    ASSERT_TRUE(withoutAlert.has_value());
    EXPECT_EQ(withoutAlert->find("lastHelperAlertAt"), std::string::npos);
    EXPECT_EQ(core::decodeText<BrainContext>(*withoutAlert), fresh);
    std::string noTyping = *withoutAlert;
    // The 15 characters include the leading comma, so what remains is valid JSON and the failure
    // can come only from the missing key. If the text were not found, replace would throw.
    noTyping.replace(noTyping.find(",\"typing\":false"), 15, "");
    const auto failed = core::decodeText<BrainContext>(noTyping);
    ASSERT_FALSE(failed.has_value());
    // The error's path names the missing field, and the false default of a fresh context is not
    // filled in for it.
    EXPECT_EQ(failed.error().path, "typing");
    EXPECT_FALSE(core::decodeText<BrainContext>(R"({"nearby":{"not-an-id":[]}})").has_value());

    // The last value is the empty rareCoat, which must leave no key in the text and still compare
    // equal after reading.
    const SurpriseInstance plain{A, "fight", "fight", {{"a", A}, {"b", B}}, core::Date::fromSeconds(3), 25, {{"k", "v"}},
                                 std::nullopt};
    const auto written = core::encodeText(plain);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->find("rareCoat"), std::string::npos);
    EXPECT_EQ(core::decodeText<SurpriseInstance>(*written), plain);
}

TEST(BrainTypesJson, RawTextsMatchExactly) {
    EXPECT_EQ(core::enumFromId<WinBackStep>("tuna"), WinBackStep::tuna);
    // Ids are compared with their case: tuna is known and Tuna is not. The same holds when an id
    // is read inside a JSON payload, as with Resolve below.
    EXPECT_FALSE(core::enumFromId<WinBackStep>("Tuna").has_value());
    EXPECT_FALSE(core::enumFromId<StageEffect>("Hearts").has_value());
    EXPECT_EQ(core::enumFromId<FightChoice>("pullApart"), FightChoice::pullApart);
    // The label is a text for display and differs from the id note.
    EXPECT_EQ(label(WinBackStep::note), "Write a sorry note");
    EXPECT_FALSE(core::decodeText<BrainInput>(withIds(R"({"talk":{"_0":"Resolve"}})")).has_value());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
