/*
 * Checks a Pet as it is made, stored as JSON and read back, along with the questions it answers
 * about traits, trust and learned habits. Two builders feed the tests: one gives a fresh pet with
 * its optional fields unset, the other a pet with all of them set. The JSON tests write a pet,
 * alter the parsed document and read it again, so they depend on what the builders put in. Tests
 * that compare display text set the shared translations first, and the one that switches to German
 * sets English again.
 */
#include "brain/pets/Pet.hpp"

#include "brain/fixtures/BrokenJsonCases.hpp"
#include "content/text/Localizer.hpp"
#include "core/codec/Json.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::expectEachCaseFails;
using testing::expectRoundTrip;

// The parse results are dereferenced during static initialization, so both texts must be valid
// UUIDs. They are in upper case because the stored form is compared literally with this spelling.
const core::Uuid kPip = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

// Other tests lean on these values: the "being picked up" dislike, the "greedy" trait and the
// absent template. The quarter second in the date is exact in binary, so it can be compared with
// ==.
Pet newPet() {
    return Pet::make(kPip, "Pip", Kind::hedgehog, "hedgehog.sand", std::nullopt, {"dramatic", "greedy"},
                     {"naps"}, {"being picked up"}, 5.5, 80, 3, PetStatus::Out{}, false, false,
                     core::Date{1700000000.25});
}

// Every field away from its default, every optional set.
Pet busyPet() {
    Pet pet = Pet::make(kPip, "Pip", Kind::otter, "stray.moss", "moss", {"independent", "holdsGrudges"},
                        {"fish", "rain"}, {"thunder"}, 7.25, 42.5, 2,
                        PetStatus::InBox{core::Date{10}, core::Date{20}}, true, true, core::Date{5});
    // Two entries each in traits, learned and affronts let the broken value cases reach index 1 as
    // well as 0.
    pet.learned = {LearnedTrait{LearnedID::quietNights, 4}, LearnedTrait{LearnedID::meetingSurvivor, 6}};
    pet.mood = Mood::sus;
    pet.outfit = {"scarf", "cap"};
    pet.dressesThemselves = false;
    pet.sportsSide = "blue";
    pet.outfitBeforeMatch = std::vector<std::string>{"scarf"};
    pet.counters.zida = 3;
    pet.counters.treats = 2;
    pet.counters.throwCount = 1;
    // Fractions such as 0.75 and -0.125 are exact in binary, so equality after a round trip is a
    // fair check.
    pet.counters.throwPenalty = 0.75;
    pet.counters.smallTrust = -0.125;
    pet.counters.boxTreats = 1;
    pet.counters.recentZida = {core::Date{1700000001.5}, core::Date{1700000002}};
    pet.counters.interacted = true;
    pet.counters.jealousFired = true;
    pet.counters.careAsked = true;
    pet.ignoredDays = 2;
    pet.lastPositiveAt = core::Date{1700000003.125};
    pet.lastAngryAt = core::Date{1700000004};
    pet.lastMovedOutDay = 9;
    // A negative day shows that -1 is an ordinary stored value, not a mark for "unset".
    pet.lastLearnedDay = -1;
    pet.affronts = {Affront{AffrontKind::thrown, core::Date{30}},
                    Affront{AffrontKind::otherSide, core::Date{31}}};
    pet.winBackSteps = {"letter", "treat"};
    pet.coldShoulderUntil = core::Date{1700000005};
    pet.simmer = Simmer{Simmer::Style::apart, kMo, core::Date{40}, core::Date{3640}, 1};
    return pet;
}

// Top-level keys that are left out while unset. There are 10, which is why a fresh pet stores 21
// keys and a busy one 31. A new optional field belongs here too, or the test for required keys
// will expect its absence to fail.
const std::set<std::string> kOptionalKeys = {
    "templateID",  "dressesThemselves", "sportsSide",     "outfitBeforeMatch", "lastPositiveAt",
    "lastAngryAt", "lastMovedOutDay",   "lastLearnedDay", "coldShoulderUntil", "simmer",
};

// Gathers the top-level keys alone; nested objects such as counters aren't entered.
std::set<std::string> keysOf(const core::Json& j) {
    std::set<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.insert(it.key());
    return keys;
}

TEST(Pet, MakeStoresArgumentsAndStartsFresh) {
    const Pet pet = newPet();
    EXPECT_EQ(pet.id, kPip);
    EXPECT_EQ(pet.name, "Pip");
    EXPECT_EQ(pet.kind, Kind::hedgehog);
    EXPECT_EQ(pet.coat, "hedgehog.sand");
    EXPECT_EQ(pet.traits, (std::vector<std::string>{"dramatic", "greedy"}));
    EXPECT_EQ(pet.trust, 5.5);
    EXPECT_EQ(pet.energy, 80);
    EXPECT_EQ(pet.joinedDay, 3);
    EXPECT_EQ(pet.status, PetStatus(PetStatus::Out{}));
    EXPECT_EQ(pet.mood, Mood::neutral);
    EXPECT_EQ(pet.moodSince, core::Date{1700000000.25});
    EXPECT_EQ(pet.counters, DailyCounters{});
    EXPECT_TRUE(pet.learned.empty());
    EXPECT_TRUE(pet.outfit.empty());
    EXPECT_TRUE(pet.affronts.empty());
    EXPECT_TRUE(pet.winBackSteps.empty());
    EXPECT_EQ(pet.ignoredDays, 0);

    // Unset optionals are left out altogether, not written as null, so the fresh pet has just the
    // 21 required keys.
    const core::Json stored = core::Json::parse(core::encodeText(pet).value());
    EXPECT_EQ(stored.size(), 21u);
    for (const auto& key : kOptionalKeys)
        EXPECT_FALSE(stored.contains(key)) << key;
    // Both sides are parsed JSON, so the order of keys in the literal doesn't matter.
    EXPECT_EQ(stored["counters"], core::Json::parse(R"({"boxTreats":0,"careAsked":false,"interacted":false,
        "jealousFired":false,"recentZida":[],"smallTrust":0.0,"throwCount":0,"throwPenalty":0.0,"treats":0,"zida":0})"));
}

TEST(Pet, RoundTripKeepsEveryField) {
    expectRoundTrip(newPet());
    const Pet busy = busyPet();
    expectRoundTrip(busy);

    const core::Json stored = core::Json::parse(core::encodeText(busy).value());
    // The 21 required keys plus all 10 optional ones. If a field is added, this count and the one
    // for the fresh pet may both need to change.
    EXPECT_EQ(stored.size(), 31u);
    EXPECT_EQ(stored["id"], "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(stored["kind"], "otter");
    EXPECT_EQ(stored["mood"], "sus");
    EXPECT_EQ(stored["status"], core::Json::parse(R"({"inBox":{"since":10.0,"returnsBy":20.0}})"));
    EXPECT_EQ(stored["learned"][0], core::Json::parse(R"({"id":"quietNights","dayLearned":4})"));
    EXPECT_EQ(stored["affronts"][0], core::Json::parse(R"({"kind":"thrown","at":30.0})"));
    EXPECT_EQ(stored["simmer"],
              core::Json::parse(R"({"style":"apart","toward":"7C9E6679-7425-40DE-944B-E07FC1F90AE7",
        "since":40.0,"until":3640.0,"comforts":1})"));
    EXPECT_EQ(stored["lastPositiveAt"], 1700000003.125);

    // Dropping one date from a list inside counters must make the pets unequal, which shows that
    // equality reaches nested data and that the round trip check can notice such a loss.
    Pet other = busy;
    other.counters.recentZida.pop_back();
    EXPECT_NE(other, busy);
}

TEST(Pet, OptionalKeysMayBeMissingOrNull) {
    // Starts from the busy pet so that each erased or nulled key had a value before. Missing and
    // null must both read as unset, an unknown key is skipped, and lastLearnedDay shows that an
    // untouched optional survives.
    core::Json stored = core::Json::parse(core::encodeText(busyPet()).value());
    stored.erase("simmer");
    stored.erase("coldShoulderUntil");
    stored["templateID"] = nullptr;
    stored["lastMovedOutDay"] = nullptr;
    stored["unknownKey"] = "ignored";
    const auto read = core::decode<Pet>(stored);
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_FALSE(read->simmer);
    EXPECT_FALSE(read->coldShoulderUntil);
    EXPECT_FALSE(read->templateID);
    EXPECT_FALSE(read->lastMovedOutDay);
    EXPECT_EQ(read->lastLearnedDay, -1);
}

TEST(Pet, WinBackStepsAreASet) {
    core::Json stored = core::Json::parse(core::encodeText(newPet()).value());
    // The list holds "treat" twice; reading folds it into a set of two without an error.
    stored["winBackSteps"] = {"treat", "letter", "treat"};
    const auto read = core::decode<Pet>(stored);
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_EQ(read->winBackSteps, (std::set<std::string>{"letter", "treat"}));
}

TEST(Pet, EveryRequiredKeyIsRequired) {
    // The busy pet is used because it writes the optional keys too, so the skip below has
    // something to skip.
    const Pet busy = busyPet();
    const core::Json stored = core::Json::parse(core::encodeText(busy).value());
    std::size_t required = 0;
    for (const auto& key : keysOf(stored)) {
        if (kOptionalKeys.contains(key)) continue;
        ++required;
        // Each required key is broken in two ways, erased and set to null, and the error path must
        // name that key both times. A fresh copy per round keeps the faults apart.
        for (const bool null : {false, true}) {
            SCOPED_TRACE((null ? "null " : "missing ") + key);
            core::Json broken = stored;
            if (null)
                broken[key] = nullptr;
            else
                broken.erase(key);
            testing::expectReadFails<Pet>(broken, key);
        }
    }
    // The loop sees just the keys that were written. If a field stopped being stored, the loop
    // would pass over it silently; this count catches that.
    EXPECT_EQ(required, 21u);
}

TEST(Pet, BrokenValuesFailTheWholePet) {
    using J = core::Json;
    // Each row names a fault, a change made to the busy pet's JSON and the error path it must
    // yield. List positions show in brackets and members after a dot: the second learned entry
    // with an unknown id gives learned[1].id. The status rows rely on the busy pet being in the
    // box, so adding "out" makes two cases. The last row replaces the whole document, hence the
    // empty path.
    expectEachCaseFails(
        busyPet(),
        {
            {"unknown kind", [](J& j) { j["kind"] = "Otter"; }, "kind"},
            {"unknown mood", [](J& j) { j["mood"] = "grumpy"; }, "mood"},
            {"bad id", [](J& j) { j["id"] = "pip"; }, "id"},
            {"trust as text", [](J& j) { j["trust"] = "7"; }, "trust"},
            {"fractional day", [](J& j) { j["joinedDay"] = 2.5; }, "joinedDay"},
            {"optional of wrong type", [](J& j) { j["templateID"] = 3; }, "templateID"},
            {"optional bool as text", [](J& j) { j["dressesThemselves"] = "no"; }, "dressesThemselves"},
            {"trait not a string", [](J& j) { j["traits"][1] = 1; }, "traits[1]"},
            {"unknown learned id", [](J& j) { j["learned"][1]["id"] = "lateBird"; }, "learned[1].id"},
            {"learned without day", [](J& j) { j["learned"][0].erase("dayLearned"); },
             "learned[0].dayLearned"},
            {"status with two cases", [](J& j) { j["status"]["out"] = J::object(); }, "status"},
            {"status payload", [](J& j) { j["status"]["inBox"].erase("returnsBy"); },
             "status.inBox.returnsBy"},
            {"counters missing key", [](J& j) { j["counters"].erase("careAsked"); }, "counters.careAsked"},
            {"recent petting not a date", [](J& j) { j["counters"]["recentZida"][0] = "now"; },
             "counters.recentZida[0]"},
            {"unknown affront", [](J& j) { j["affronts"][0]["kind"] = "teased"; }, "affronts[0].kind"},
            {"affront without time", [](J& j) { j["affronts"][1].erase("at"); }, "affronts[1].at"},
            {"win-back steps not a list", [](J& j) { j["winBackSteps"] = "letter"; }, "winBackSteps"},
            {"unknown simmer style", [](J& j) { j["simmer"]["style"] = "fuming"; }, "simmer.style"},
            {"simmer without since", [](J& j) { j["simmer"].erase("since"); }, "simmer.since"},
            {"simmer comforts null", [](J& j) { j["simmer"]["comforts"] = nullptr; }, "simmer.comforts"},
            {"simmer target not a uuid", [](J& j) { j["simmer"]["toward"] = "Mo"; }, "simmer.toward"},
            {"not an object", [](J& j) { j = J::array(); }, ""},
        });
}

TEST(Simmer, TargetIsOptional) {
    const Simmer sulk{Simmer::Style::sulk, std::nullopt, core::Date{1}, core::Date{61}, 0};
    const std::string text = core::encodeText(sulk).value();
    // An unset target leaves no "toward" key in the text.
    EXPECT_EQ(text, R"({"comforts":0,"since":1.0,"style":"sulk","until":61.0})");
    expectRoundTrip(sulk);
    // An explicit null for the target reads the same as a missing key.
    const auto read =
        core::decodeText<Simmer>(R"({"style":"cross","toward":null,"since":1,"until":2,"comforts":3})");
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_FALSE(read->toward);
    // Equal in all but the target, so the target must take part in equality.
    EXPECT_NE(sulk, (Simmer{Simmer::Style::sulk, kMo, core::Date{1}, core::Date{61}, 0}));
}

TEST(Pet, TraitQuestions) {
    // Moving out takes either "dramatic" alone or "independent" and "holdsGrudges" together. Order
    // and extra traits don't matter, but one of the pair isn't enough, and "Dramatic" with a
    // capital doesn't count.
    const struct {
        std::vector<std::string> traits;
        bool canMoveOut;
    } cases[] = {
        {{"dramatic"}, true},
        {{"independent", "holdsGrudges"}, true},
        {{"holdsGrudges", "lazy", "independent"}, true},
        {{"independent"}, false},
        {{"holdsGrudges"}, false},
        {{"Dramatic"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        Pet pet = newPet();
        // Replaces the builder's traits, whose "dramatic" would otherwise make every row true.
        pet.traits = c.traits;
        EXPECT_EQ(pet.canMoveOut(), c.canMoveOut) << ::testing::PrintToString(c.traits);
    }

    Pet pet = newPet();
    EXPECT_TRUE(pet.has("greedy"));
    // Traits match as whole strings, so a prefix such as "greed" isn't found.
    EXPECT_FALSE(pet.has("greed"));
    EXPECT_TRUE(pet.dislikesBeingPickedUp());
    // Neither a capital letter nor a longer phrase counts as the exact dislike.
    pet.dislikes = {"Being picked up", "being picked up too often"};
    EXPECT_FALSE(pet.dislikesBeingPickedUp());

    EXPECT_FALSE(pet.hasLearned(LearnedID::quietNights));
    pet.learned = {LearnedTrait{LearnedID::earlyBird, 1}, LearnedTrait{LearnedID::quietNights, 2}};
    EXPECT_TRUE(pet.hasLearned(LearnedID::quietNights));
    EXPECT_FALSE(pet.hasLearned(LearnedID::nightOwl));
}

TEST(Pet, TrustRoundsHalvesAwayFromZeroAndHintsOnTheRawValue) {
    content::Localizer::setCurrent(content::Translations::english());
    const std::string slow = "Rebuilds slowly. Treats help, chasing it around doesn't.";
    const std::string getting = "Getting there.";
    const std::string follow = "Would follow you anywhere. Within the screen.";
    // The hint changes at raw values of 4 and 8, whatever the rounded number shows. So 3.99 rounds
    // to 4 but keeps the slow hint, and 7.5 rounds to 8 but still reads "Getting there." Halves go
    // away from zero: 4.5 gives 5 and -0.5 gives -1.
    const struct {
        double trust;
        int rounded;
        // A reference to one of the three strings above, which must outlive the table.
        const std::string& hint;
    } cases[] = {
        {0, 0, slow},       {3.99, 4, slow},  {4.0, 4, getting}, {4.5, 5, getting}, {7.5, 8, getting},
        {7.99, 8, getting}, {8.0, 8, follow}, {10, 10, follow},  {-0.5, -1, slow},  {2.49, 2, slow},
    };
    for (const auto& c : cases) {
        Pet pet = newPet();
        pet.trust = c.trust;
        EXPECT_EQ(pet.trustRounded(), c.rounded) << c.trust;
        EXPECT_EQ(pet.trustHint(), c.hint) << c.trust;
    }

    Pet pet = newPet();
    pet.trust = 1e300; // a hand-edited file
    // Converting a double outside the range of int is undefined in C++, so huge values must stop
    // at the int limits and NaN must become 0.
    EXPECT_EQ(pet.trustRounded(), std::numeric_limits<int>::max());
    pet.trust = -1e300;
    EXPECT_EQ(pet.trustRounded(), std::numeric_limits<int>::min());
    pet.trust = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(pet.trustRounded(), 0);
}

TEST(LearnedID, LabelsAndLines) {
    const auto all = core::allCases<LearnedID>();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(core::enumId(all.front()), "nightOwl");
    EXPECT_EQ(core::enumId(all.back()), "meetingSurvivor");
    EXPECT_EQ(core::enumFromId<LearnedID>("quietNights"), LearnedID::quietNights);
    EXPECT_FALSE(core::enumFromId<LearnedID>("QuietNights"));

    content::Localizer::setCurrent(content::Translations::english());
    EXPECT_EQ(label(LearnedID::quietNights), "Quiet nights");
    EXPECT_EQ(englishLabel(LearnedID::lovesFocus), "Loves focus time");
    EXPECT_EQ(profileLine(LearnedID::meetingSurvivor), "Brings you a medal on Fridays.");
    EXPECT_EQ(profileLine(LearnedID::nightOwl), "You work past midnight, so it sleeps all day.");

    content::Translations german;
    german.language = "de";
    german.strings = {{"Quiet nights", "Ruhige Nächte"}, {"Stretches when you do.", "Streckt sich mit dir."}};
    content::Localizer::setCurrent(german);
    EXPECT_EQ(label(LearnedID::quietNights), "Ruhige Nächte");
    // The English label ignores the current translations, while label follows them.
    EXPECT_EQ(englishLabel(LearnedID::quietNights), "Quiet nights");
    // Profile lines are looked up by their whole English sentence, so rewording one also changes
    // its translation key.
    EXPECT_EQ(profileLine(LearnedID::breakBuddy), "Streckt sich mit dir.");
    content::Localizer::setCurrent(content::Translations::english());
}

} // namespace
} // namespace kobble::brain
