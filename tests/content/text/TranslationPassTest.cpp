#include "content/text/TranslationPass.hpp"

#include "content/text/Translations.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using nlohmann::json;

Translations table(std::string language, std::map<std::string, std::string> strings) {
    return Translations{std::move(language), std::move(strings), {}};
}

const Translations french = table("fr", {{"Hello", "Bonjour"}, {"Nap", "Sieste"}, {"Blank", ""}});
const Translations spanish = table("es", {{"Hello", "Hola"}, {"Nap", "Siesta"}});

json translatedFile(std::string_view name, const json& file, const Translations* pets = nullptr) {
    return json::parse(TranslationPass::translateFile(name, file.dump(), french, pets));
}

TEST(TranslationPass, PetVoicedFilesTakeThePetsTableWhenThereIsOne) {
    const json file = {{"line", "Hello"}};
    struct Case {
        std::string_view name;
        const Translations* pets;
        std::string_view expected;
    };
    const Translations emptyPets = table("es", {});
    const Case cases[] = {
        {"beats.json", nullptr, "Bonjour"},
        {"lines/greetings.json", nullptr, "Bonjour"},
        {"beats.json", &spanish, "Hola"},
        {"lines/greetings.json", &spanish, "Hola"},
        {"celebrations.json", &spanish, "Hola"},
        {"facts.json", &spanish, "Bonjour"},
        // An empty pets' table leaves pet-voiced files English; it never falls back.
        {"events.json", &emptyPets, "Hello"},
        {"facts.json", &emptyPets, "Bonjour"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translatedFile(c.name, file, c.pets)["line"], c.expected) << c.name;
    }
}

// A helper's line is said by its pet among the pool's lines, in the pets' language; the rest of
// the helper is the interface's.
TEST(TranslationPass, AHelpersLineTakesThePetsTableAndItsOtherTextsTheInterfaces) {
    const json file = {{"helpers", {{{"what", "Hello"}, {"line", "Hello"}}}}};
    struct Case {
        const Translations& interface;
        const Translations* pets;
        std::string_view what;
        std::string_view line;
    };
    const Case cases[] = {
        {french, &spanish, "Bonjour", "Hola"},
        {french, nullptr, "Bonjour", "Bonjour"},
        // English windows with pets speaking Spanish still translate the file.
        {Translations::english(), &spanish, "Hello", "Hola"},
    };
    for (const auto& c : cases) {
        const json out = json::parse(TranslationPass::translateFile("helpers.json", file.dump(), c.interface, c.pets));
        EXPECT_EQ(out["helpers"][0]["what"], c.what) << c.interface.language;
        EXPECT_EQ(out["helpers"][0]["line"], c.line) << c.interface.language;
    }
}

TEST(TranslationPass, IsPetVoiceNamesLineFilesAndStoryCatalogs) {
    for (const auto* name : {"lines/a.json", "lines/._x.json", "beats.json", "surprises.json", "events.json",
                             "shows.json", "cases.json", "celebrations.json"}) {
        EXPECT_TRUE(TranslationPass::isPetVoice(name)) << name;
    }
    for (const auto* name : {"helpers.json", "Beats.json", "lines", "xlines/a.json", "content/lines/a.json",
                             "facts.json", "zida.json"}) {
        EXPECT_FALSE(TranslationPass::isPetVoice(name)) << name;
    }
}

TEST(TranslationPass, NamesStayEnglishInTheFilesThatStoreThem) {
    const json file = {{"items", {{{"name", "Nap"}, {"blurb", "Nap"}}}}};
    EXPECT_EQ(translatedFile("helpers.json", file)["items"][0]["name"], "Sieste");
    for (const auto* name : {"cosmetics.json", "events.json", "strays.json", "shows.json", "belongings.json",
                             "facts.json", "celebrations.json", "services.json", "zida.json"}) {
        const auto out = translatedFile(name, file);
        EXPECT_EQ(out["items"][0]["name"], "Nap") << name;
        EXPECT_EQ(out["items"][0]["blurb"], "Sieste") << name;
    }
    // A trait's label is shown translated where the profile shows it.
    const json traits = {{"items", {{{"label", "Nap"}, {"blurb", "Nap"}}}}};
    EXPECT_EQ(translatedFile("traits.json", traits)["items"][0]["label"], "Nap");
    EXPECT_EQ(translatedFile("traits.json", traits)["items"][0]["blurb"], "Sieste");
    // Files without a row leave only the shared keys alone.
    for (const auto* name : {"sounds.json", "lines/a.json"}) {
        EXPECT_FALSE(TranslationPass::storedNames().contains(name)) << name;
        EXPECT_EQ(translatedFile(name, file)["items"][0]["name"], "Sieste") << name;
    }
}

TEST(TranslationPass, SkippedKeysHoldAtAnyDepthAndCoverEverythingBelow) {
    const json file = json::parse(R"({
        "$comment": "Hello", "version": "Hello",
        "deep": [{"inner": {"id": "Hello", "label": "Hello"}}],
        "params": {"label": "Hello", "more": ["Hello", {"x": "Hello"}]},
        "text": {"label": "Hello"},
        "title": ["Hello", "Nap"],
        "traits": ["Hello"],
        "list": ["Hello", "Nap", 3, "Other"]
    })");
    const auto helpers = translatedFile("helpers.json", file);
    EXPECT_EQ(helpers["$comment"], "Hello");
    EXPECT_EQ(helpers["version"], "Hello");
    EXPECT_EQ(helpers["deep"][0]["inner"]["id"], "Hello");
    EXPECT_EQ(helpers["deep"][0]["inner"]["label"], "Bonjour");
    EXPECT_EQ(helpers["params"], file["params"]);
    EXPECT_EQ(helpers["traits"], file["traits"]);
    EXPECT_EQ(helpers["text"]["label"], "Bonjour");
    EXPECT_EQ(helpers["list"], json::parse(R"(["Bonjour", "Sieste", 3, "Other"])"));

    // The beats file keeps "text" and "title" English whatever they hold.
    const auto beats = translatedFile("beats.json", file);
    EXPECT_EQ(beats["text"], file["text"]);
    EXPECT_EQ(beats["title"], file["title"]);
    EXPECT_EQ(beats["list"][1], "Sieste");
}

// Words the program reads as codes (a story effect's, a line pool's, a kind's, an occasion's) and an
// officer's name come through as written even where the same English is translated elsewhere
// ("warm" of a relationship, "Pickle" of a pickle).
TEST(TranslationPass, EffectCodesAndOfficersNamesStayAsWritten) {
    const Translations russian =
        table("ru", {{"warm", "тепло"}, {"yes", "да"}, {"a", "а"}, {"Pickle", "Огурчик"}, {"Hello", "Привет"},
                     {"owl", "сова"}, {"coding", "кодинг"}, {"fight.spray", "драка.спрей"}});
    const struct {
        std::string_view file;
        json content;
        json::json_pointer at;
        std::string_view expected;
    } rows[] = {
        {"surprises.json", R"({"effects": [{"phone": ["dm", "a", "b", "warm"]}]})"_json, "/effects/0/phone/3"_json_pointer, "warm"},
        {"surprises.json", R"({"effects": [{"phone": ["call", "a", "b", "yes"]}]})"_json, "/effects/0/phone/3"_json_pointer, "yes"},
        {"surprises.json", R"({"effects": [{"tax": ["audit", "warning", "a"]}]})"_json, "/effects/0/tax/2"_json_pointer, "a"},
        {"surprises.json", R"({"effects": [{"crewForm": ["a", "b"]}]})"_json, "/effects/0/crewForm/0"_json_pointer, "a"},
        {"beats.json", R"({"effects": [{"gossip": ["a", "b", "c"]}]})"_json, "/effects/0/gossip/0"_json_pointer, "a"},
        {"beats.json", R"({"effects": [{"truce": ["a", "b", "c"]}]})"_json, "/effects/0/truce/0"_json_pointer, "a"},
        {"cases.json", R"({"police": {"names": ["Pickle"]}})"_json, "/police/names/0"_json_pointer, "Pickle"},
        {"cases.json", R"({"police": {"judgeKinds": ["owl"]}})"_json, "/police/judgeKinds/0"_json_pointer, "owl"},
        {"cosmetics.json", R"({"cosmetics": [{"occasions": ["coding"]}]})"_json, "/cosmetics/0/occasions/0"_json_pointer, "coding"},
        {"surprises.json", R"({"choices": [{"line": "fight.spray"}]})"_json, "/choices/0/line"_json_pointer, "fight.spray"},
        // What the pets say beside them is still theirs to translate.
        {"surprises.json", R"({"label": "Hello", "effects": [{"phone": ["a"]}]})"_json, "/label"_json_pointer, "Привет"},
    };
    for (const auto& row : rows) {
        const json out = json::parse(TranslationPass::translateFile(row.file, row.content.dump(), russian, nullptr));
        EXPECT_EQ(out.at(row.at), row.expected) << row.file << " " << row.at.to_string();
    }
}

// A memory and the gift or chat topic that fills it are stored in English and shown in the
// language of the day, so loading leaves them as written.
TEST(TranslationPass, WhatAMemoryStoresStaysEnglishAsTheFileLoads) {
    const json file = {{"surprises", {{{"name", "Nap"}, {"effects", {{{"memory", {{"template", "Nap"}}}}}}}}},
                       {"gifts", {"Nap"}},
                       {"chatTopics", {"Nap"}}};
    const json out = translatedFile("surprises.json", file);
    EXPECT_EQ(out["surprises"][0]["name"], "Sieste") << "the surprise's own name is shown as it loads";
    EXPECT_EQ(out["surprises"][0]["effects"][0]["memory"]["template"], "Nap");
    EXPECT_EQ(out["gifts"][0], "Nap");
    EXPECT_EQ(out["chatTopics"][0], "Nap");
}

TEST(TranslationPass, MatchesWholeTextsExactlyAndLeavesKeysAlone) {
    const Translations tableWithPlaceholder =
        table("fr", {{"Hello", "Bonjour"}, {"{name} naps", "{name} dort"}});
    const json input = {{"Hello", "Hello"}, {"a1", " Hello"},      {"a2", "hello"},
                        {"a3", "Hello "},   {"a4", "{name} naps"}, {"a5", "{Name} naps"}};
    const auto out = TranslationPass::translate(input, tableWithPlaceholder, TranslationPass::untranslated(),
                                                std::nullopt);
    const json expected = {{"Hello", "Bonjour"}, {"a1", " Hello"},      {"a2", "hello"},
                           {"a3", "Hello "},     {"a4", "{name} dort"}, {"a5", "{Name} naps"}};
    EXPECT_EQ(out.value(), expected);

    // An empty translation is a translation; the key a value stands under decides at the top too.
    EXPECT_EQ(TranslationPass::translate("Blank", french, {}, std::nullopt).value(), "");
    EXPECT_EQ(TranslationPass::translate("Hello", french, {"id"}, "id").value(), "Hello");
    EXPECT_EQ(TranslationPass::translate("Hello", french, {"id"}, "label").value(), "Bonjour");
}

TEST(TranslationPass, ValuesOtherThanTextsReadBackTheSame) {
    const std::string text =
        R"({"n": 1.5, "tiny": 1e-300, "whole": 2.0, "i": -3, "big": 18446744073709551615, "b": true, "z": null})";
    EXPECT_EQ(json::parse(TranslationPass::translateFile("helpers.json", text, french, nullptr)),
              json::parse(text));
}

TEST(TranslationPass, BytesPassThroughWhenNothingIsToBeDone) {
    // Not JSON: the decoder reports it, from the bytes as they were.
    const std::string broken = R"({"name": "Hello",)";
    EXPECT_EQ(TranslationPass::translateFile("helpers.json", broken, french, nullptr), broken);
    // An empty table does not even reformat the file.
    const std::string spaced = "{ \"name\" : \"Hello\" }\n";
    EXPECT_EQ(TranslationPass::translateFile("helpers.json", spaced, Translations::english(), nullptr),
              spaced);
    EXPECT_EQ(TranslationPass::translateFile("beats.json", spaced, french, &Translations::english()), spaced);
}

// A delivery's mood is asked with its context, so a language can agree it with its word for mood;
// the same English elsewhere in the file, or untranslated, reads as before.
TEST(TranslationPass, ADeliverysMoodIsAskedWithItsContext) {
    const Translations russian = table("ru", {{"delivery mood|Calm", "Спокойное"}, {"Calm", "Спокойно"}});
    const json file = R"({"moodSet": [{"id": "calm", "name": "Calm"}, {"id": "odd", "name": "Odd"}],
                          "levels": [{"id": "calm", "name": "Calm"}]})"_json;
    const json out = json::parse(TranslationPass::translateFile("deliveries.json", file.dump(), russian, nullptr));
    EXPECT_EQ(out["moodSet"][0]["name"], "Спокойное");
    EXPECT_EQ(out["moodSet"][1]["name"], "Odd");
    EXPECT_EQ(out["levels"][0]["name"], "Спокойно");
    const json elsewhere = json::parse(TranslationPass::translateFile("helpers.json", file.dump(), russian, nullptr));
    EXPECT_EQ(elsewhere["moodSet"][0]["name"], "Спокойно");
}

TEST(TranslationPass, KeyTablesAreComplete) {
    // Dropping or doubling a key in the literals would silently translate identifiers.
    EXPECT_EQ(TranslationPass::untranslated().size(), 87u);
    EXPECT_EQ(TranslationPass::storedNames().size(), 18u);
    EXPECT_EQ(TranslationPass::storedNames().at("deliveries.json").size(), 19u);
    EXPECT_EQ(TranslationPass::storedNames().at("celebrations.json").size(), 14u);
}

} // namespace
} // namespace kobble::content
