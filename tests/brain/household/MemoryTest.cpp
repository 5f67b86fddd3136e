/*
 * Checks what a memory stores and how it turns into a sentence. A memory holds a template and
 * tagged parameter texts, and names, weekdays and times are worked out at rendering from the pet
 * names, locale and translations passed in. The tests cover the kinds and their starting salience,
 * the stored keys, the filling of placeholders, and the parameter values that fall back to plain
 * text.
 */
#include "brain/household/Memory.hpp"

#include "brain/fixtures/BrokenJsonCases.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::expectEachCaseFails;
using testing::expectRoundTrip;

const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
const core::Uuid kMemoryId = *core::Uuid::parse("16FD2706-8BAF-433B-82EB-8C7FADA847DA");

// Tuesday 16 January 2024, 15:41 in Berlin (14:41 UTC).
constexpr core::Date kTuesdayAfternoon{1705416060};
// Tuesday 16 January 2024, 23:30 UTC: already Wednesday in Berlin.
constexpr core::Date kTuesdayLateUtc{1705447800};

// The zone has to be one the calendar knows, because the result is dereferenced without a check.
DisplayLocale locale(const char* id, const char* zone) {
    return DisplayLocale{id, *core::Calendar::inTimeZone(zone)};
}

const DisplayLocale kEnglishBerlin = locale("en_US", "Europe/Berlin");

// Must stay below kBo and kMo: constants of one file are initialised from top to bottom, and this
// map needs both ids.
const PetNames kNames{{kBo, "Bo"}, {kMo, "Mo"}};

// The memory's own time has a quarter second, while the weekday parameter is made from a whole
// second, so the stored forms of the two can be told apart.
Memory sideTaken() {
    return Memory::make(kMemoryId, kMo, 12, core::Date{1705416060.25}, MemoryKind::sideTaken, {kBo, kMo},
                        "You took {a}'s side in {when}'s fight.",
                        {{"a", Memory::petParam(kBo)}, {"when", Memory::weekdayParam(kTuesdayAfternoon)}},
                        std::nullopt, true, false);
}

std::string param(std::string_view value, const DisplayLocale& where = kEnglishBerlin,
                  const content::Translations& petTexts = content::Translations::english()) {
    return Memory::renderParam(value, kNames, where, petTexts);
}

TEST(MemoryKind, IdsOrderAndPerKindValues) {
    const auto kinds = core::allCases<MemoryKind>();
    ASSERT_EQ(kinds.size(), 49u);
    EXPECT_EQ(core::enumId(kinds.front()), "sideTaken");
    EXPECT_EQ(core::enumId(kinds.back()), "farewell");
    // Pins the position as well as the id. A kind inserted before caseFile would move it away from
    // 44, counted from 0.
    EXPECT_EQ(core::enumFromId<MemoryKind>("caseFile"), static_cast<MemoryKind>(44));
    EXPECT_EQ(core::enumFromId<MemoryKind>("casefile"), std::nullopt);

    EXPECT_EQ(startSalience(MemoryKind::sideTaken), 0.8);
    EXPECT_EQ(startSalience(MemoryKind::movedIn), 1.0);
    EXPECT_EQ(startSalience(MemoryKind::cameHome), 1.0);
    EXPECT_EQ(startSalience(MemoryKind::movedOut), 0.9);
    EXPECT_EQ(startSalience(MemoryKind::farewell), 0.5);
    EXPECT_EQ(startSalience(MemoryKind::tax), 0.4);
    EXPECT_EQ(startSalience(MemoryKind::bystander), 0.3);
    for (const auto kind : kinds) {
        EXPECT_GE(startSalience(kind), 0.3) << core::enumId(kind);
        EXPECT_LE(startSalience(kind), 1.0) << core::enumId(kind);
        // The two kinds that never decay are also ones that start at the full 1.0, as checked
        // above.
        EXPECT_EQ(neverDecays(kind), kind == MemoryKind::movedIn || kind == MemoryKind::cameHome)
            << core::enumId(kind);
    }
}

TEST(Memory, MakeStartsAtTheKindsSalienceUnlessGivenOne) {
    const auto rescue = Memory::make(kMemoryId, kBo, 3, core::Date{5}, MemoryKind::rescue, {}, "Saved.", {},
                                     std::nullopt, false, false);
    EXPECT_EQ(rescue.salience, 0.7);
    const auto faint = Memory::make(kMemoryId, kBo, 3, core::Date{5}, MemoryKind::rescue, {}, "Saved.", {},
                                    0.05, false, false);
    // A given salience is taken as it is: 0.05 lies below the 0.3 that is the lowest start of any
    // kind, and it is not raised.
    EXPECT_EQ(faint.salience, 0.05);
}

TEST(Memory, RoundTripsUnderItsStoredKeys) {
    const Memory memory = sideTaken();
    expectRoundTrip(memory);
    const core::Json stored = core::Json::parse(core::encodeText(memory).value());
    // The key is a C++ keyword, so the field behind it has to go by another name.
    EXPECT_EQ(stored["template"], "You took {a}'s side in {when}'s fight.");
    EXPECT_EQ(stored["actors"], core::Json::array({kBo.text(), kMo.text()}));
    // The parameter keeps a tag and the id, not the name, so a pet renamed later appears under its
    // new name.
    EXPECT_EQ(stored["params"]["a"], "pet:0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(stored["params"]["when"], "wd:1705416060");
    EXPECT_EQ(stored["at"], 1705416060.25);
}

TEST(Memory, BrokenStoredObjectsFailAtTheirKey) {
    // Actors and params are required even when they have nothing in them, so a null or a missing
    // key is an error and not an empty list or map.
    expectEachCaseFails(sideTaken(),
                        {
                            {"unknown kind", [](core::Json& j) { j["kind"] = "sidetaken"; }, "kind"},
                            {"no resolved", [](core::Json& j) { j.erase("resolved"); }, "resolved"},
                            {"no params", [](core::Json& j) { j.erase("params"); }, "params"},
                            {"empty actors as null", [](core::Json& j) { j["actors"] = nullptr; }, "actors"},
                            {"bad actor", [](core::Json& j) { j["actors"][1] = "Mo"; }, "actors[1]"},
                            {"numeric param", [](core::Json& j) { j["params"]["a"] = 1; }, "params.a"},
                            {"date as text", [](core::Json& j) { j["at"] = "yesterday"; }, "at"},
                            {"salience as text", [](core::Json& j) { j["salience"] = "high"; }, "salience"},
                            {"template missing", [](core::Json& j) { j.erase("template"); }, "template"},
                        });
}

TEST(Memory, RendersPetNamesAndWeekdays) {
    EXPECT_EQ(sideTaken().render(kNames, kEnglishBerlin, content::Translations::english()),
              "You took Bo's side in Tuesday's fight.");
}

TEST(Memory, APetThatLeftIsAFriend) {
    // Bo is left out of the names, as after moving out, and the sentence must still read well
    // without showing an id.
    const PetNames onlyMo{{kMo, "Mo"}};
    EXPECT_EQ(sideTaken().render(onlyMo, kEnglishBerlin, content::Translations::english()),
              "You took a friend's side in Tuesday's fight.");
}

TEST(Memory, UsesThePetsTranslationOfTheTemplateAndOfPlainValues) {
    content::Translations french;
    french.language = "fr";
    // The untranslated template is the lookup key, so translation has to come before filling. With
    // the names already in place the text would no longer match.
    french.strings = {{"You took {a}'s side in {when}'s fight.", "Tu as pris le parti de {a} ({when})."},
                      {"the sunny spot", "le coin au soleil"}};
    const DisplayLocale frenchBerlin = locale("fr_FR", "Europe/Berlin");
    EXPECT_EQ(sideTaken().render(kNames, frenchBerlin, french), "Tu as pris le parti de Bo (mardi).");
    EXPECT_EQ(param("the sunny spot", frenchBerlin, french), "le coin au soleil");
    // A plain value without a translation is shown as it stands.
    EXPECT_EQ(param("not translated", frenchBerlin, french), "not translated");
}

TEST(Memory, PlaceholdersRepeatedMissingUnusedOrAmongStrayBraces) {
    struct Case {
        std::string text;
        std::string rendered;
    };
    // A placeholder runs from the last opening brace before a closing one. In "{a{a}" the first
    // "{a" therefore stays as text and the second becomes Mo. In the last row 99,999 of the
    // 100,000 braces stay. A renderer that searched the rest of the text again from each brace
    // would need about five billion steps there.
    const Case cases[] = {
        {"{a} and {a} again; {nobody} stays; {a", "Mo and Mo again; {nobody} stays; {a"},
        {"{{a}}", "{Mo}"},
        {"{a{a}", "{aMo"},
        {"}{a}{", "}Mo{"},
        {std::string(100'000, '{') + "a}", std::string(99'999, '{') + "Mo"},
    };
    for (const Case& c : cases) {
        const Memory memory = Memory::make(kMemoryId, kBo, 1, core::Date{0}, MemoryKind::beef, {kMo}, c.text,
                                           {{"a", "pet:" + kMo.text()}, {"unused", "whatever"}}, std::nullopt, true,
                                           false);
        EXPECT_EQ(memory.render(kNames, kEnglishBerlin, content::Translations::english()), c.rendered)
            << c.text.substr(0, 40);
    }
}

TEST(Memory, ReplacedTextIsNotSearchedForPlaceholdersAgain) {
    // The name looks like a placeholder that has a value. Were the filled text searched again, it
    // would turn into Tuesday.
    const PetNames sneaky{{kBo, "{when}"}};
    EXPECT_EQ(sideTaken().render(sneaky, kEnglishBerlin, content::Translations::english()),
              "You took {when}'s side in Tuesday's fight.");
}

TEST(Memory, TimesAreShortLocalTimesInTheLocalesForm) {
    const std::string english = param(Memory::timeParam(kTuesdayAfternoon));
    // The character between the time and PM is left open, because locale data may put a plain or a
    // narrow no-break space there.
    EXPECT_TRUE(english.starts_with("3:41")) << english;
    EXPECT_TRUE(english.ends_with("PM")) << english;
    EXPECT_EQ(param(Memory::timeParam(kTuesdayAfternoon), locale("de_DE", "Europe/Berlin")), "15:41");
    // The locale id is accepted with a hyphen as well as with an underscore.
    EXPECT_EQ(param(Memory::timeParam(kTuesdayAfternoon), locale("de-DE", "UTC")), "14:41");
    // Fractions of a second are allowed. The whole part is exactly 14:41:00 UTC, so 0.9 seconds
    // more stay within the same minute.
    EXPECT_EQ(param("t:1705416060.9", locale("de_DE", "Europe/Berlin")), "15:41");
}

TEST(Memory, WeekdaysFollowTheTimeZone) {
    // In January London is on UTC, so it is still 23:30 on Tuesday there, while Berlin is an hour
    // ahead at 00:30 on Wednesday.
    EXPECT_EQ(param(Memory::weekdayParam(kTuesdayLateUtc), locale("en_US", "Europe/London")), "Tuesday");
    EXPECT_EQ(param(Memory::weekdayParam(kTuesdayLateUtc), locale("en_US", "Europe/Berlin")), "Wednesday");
    EXPECT_EQ(param(Memory::weekdayParam(kTuesdayAfternoon), locale("de_DE", "Europe/Berlin")), "Dienstag");
}

TEST(Memory, ValuesThatOnlyLookLikeAFormArePlainText) {
    content::Translations pets;
    pets.language = "es";
    pets.strings = {{"t:soon", "pronto"}};
    // A tag counts when it is in lower case and the whole rest is a valid id or a finite decimal
    // number. Parsers in the manner of strtod would accept the leading space, nan, inf and 0x10,
    // so these need to be refused explicitly.
    const char* plain[] = {
        "pet:Bo",
        "pet:",
        "pet: 0F8FAD5B-D9CB-469F-A165-70867728950E",
        "t:",
        "t:soon-ish",
        "t: 1705416060",
        "t:1705416060 ",
        "t:nan",
        "t:inf",
        "t:1e999",
        "wd:",
        "wd:Tuesday",
        "wd:0x10",
        "PET:0F8FAD5B-D9CB-469F-A165-70867728950E",
        "3 treats",
        "",
    };
    for (const char* value : plain) {
        EXPECT_EQ(param(value), value);
    }
    // A malformed time is treated like other plain text, so it can still be translated.
    EXPECT_EQ(param("t:soon", kEnglishBerlin, pets), "pronto");
    EXPECT_EQ(param("pet:" + kMo.text()), "Mo");
    // The id after the tag may be in lower case, unlike the tag itself.
    EXPECT_EQ(param("pet:7c9e6679-7425-40de-944b-e07fc1f90ae7"), "Mo");
}

} // namespace
} // namespace kobble::brain
