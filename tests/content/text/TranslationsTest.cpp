#include "content/text/Translations.hpp"

#include "content/fixtures/TempContentFolder.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::TempContentFolder;

constexpr const char* portuguese =
    R"({"language": "pt", "strings": {"Hello": "Olá", "{n, plural, one {# day} other {# days}}":
        "{n, plural, one {# dia} other {# dias}}"}, "banned": ["palavrão"]})";

TEST(Translations, LookupAndFormat) {
    TempContentFolder folder;
    folder.writeTranslation("pt", portuguese);
    const auto pt = Translations::load(folder.content(), "pt");

    EXPECT_EQ(pt("Hello"), "Olá");
    EXPECT_EQ(pt("Goodbye {name}"), "Goodbye {name}");
    EXPECT_EQ(pt.format("Goodbye {name}", {{"name", "Kit"}}), "Goodbye Kit");
    // Portuguese plural rules: 0 takes "one".
    EXPECT_EQ(pt.format("{n, plural, one {# day} other {# days}}", {{"n", "0"}}), "0 dia");
    EXPECT_EQ(Translations::english().format("{n, plural, one {# day} other {# days}}", {{"n", "0"}}),
              "0 days");
}

// "Home" is the panel's page and also where a pet lives: each meaning has a key of its own.
TEST(Translations, AContextBeforeABarKeepsTwoMeaningsApart) {
    const Translations german{.language = "de", .strings = {{"Home", "Start"}, {"place|Home", "Zuhause"}}};
    EXPECT_EQ(german.format("Home", {}), "Start");
    EXPECT_EQ(german.format("place|Home", {}), "Zuhause");
    // Untranslated, a context key shows its English, never the context.
    const struct {
        const char* key;
        const char* english;
    } cases[] = {
        {"place|Home", "Home"},
        {"some place|{name}'s home", "{name}'s home"},
        {"a pet's home|Home", "a pet's home|Home"}, // a context is small letters and spaces only
        {"Like Sam|Europe/London.", "Like Sam|Europe/London."},
        {"|Home", "|Home"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Translations::english().format(c.key, {}), c.english) << c.key;
        EXPECT_EQ(Translations{.language = "fr"}.format(c.key, {}), c.english) << c.key;
    }
    EXPECT_EQ(Translations::english().format("place|{name}'s home", {{"name", "Kit"}}), "Kit's home");
    // A text a household stored is looked up as it stands, whatever bar it holds.
    EXPECT_EQ(Translations::english()("todo|buy milk"), "todo|buy milk");
}

TEST(Translations, LoadReadsTheCodeThenItsBaseLanguage) {
    TempContentFolder folder;
    folder.writeTranslation("pt", portuguese);
    folder.writeTranslation("fr-CA", R"({"language": "fr-CA", "strings": {"Hello": "Allô"}})");
    folder.writeTranslation("fr", R"({"language": "fr", "strings": {"Hello": "Bonjour"}})");
    // The file's own "language" key names the result, not the file name.
    folder.writeTranslation("xx", R"({"language": "de", "strings": {}})");
    // English never reads a file; regional English reads its own file or stays English.
    folder.writeTranslation("en", R"({"language": "en", "strings": {"Hello": "Howdy"}})");
    folder.writeTranslation("en-AU", R"({"language": "en-AU", "strings": {"Hello": "G'day"}})");

    const auto ptBR = Translations::load(folder.content(), "pt-BR");
    EXPECT_EQ(ptBR.language, "pt");
    EXPECT_EQ(ptBR("Hello"), "Olá");
    EXPECT_EQ(ptBR.banned, std::vector<std::string>{"palavrão"});

    EXPECT_EQ(Translations::load(folder.content(), "fr-CA")("Hello"), "Allô");
    EXPECT_EQ(Translations::load(folder.content(), "fr-FR")("Hello"), "Bonjour");
    EXPECT_EQ(Translations::load(folder.content(), "xx").language, "de");
    EXPECT_EQ(Translations::load(folder.content(), "en"), Translations::english());
    EXPECT_EQ(Translations::load(folder.content(), "en-GB"), Translations::english());
    EXPECT_EQ(Translations::load(folder.content(), "en-AU")("Hello"), "G'day");
    EXPECT_EQ(Translations::load(folder.content(), "de"), Translations::english());
    EXPECT_EQ(Translations::load(folder.root() / "missing", "pt"), Translations::english());
}

TEST(Translations, BrokenFilesFallBackWithoutAnError) {
    const char* broken[] = {
        "",
        "{",
        R"({"language": "fr", "strings": {"Hello": "Bonjour"})",
        "[]",
        R"("fr")",
        R"({"strings": {}})",
        R"({"language": "fr"})",
        R"({"language": null, "strings": {}})",
        R"({"language": 3, "strings": {}})",
        R"({"language": "fr", "strings": []})",
        R"({"language": "fr", "strings": {"Hello": 3}})",
        R"({"language": "fr", "strings": {"Hello": null}})",
        R"({"language": "fr", "strings": {}, "banned": "merde"})",
        R"({"language": "fr", "strings": {}, "banned": [1]})",
        "{\"language\": \"fr\", \"strings\": {\"Hello\": \"Bon\xff\"}}",
    };
    for (const char* text : broken) {
        TempContentFolder folder;
        folder.writeTranslation("fr", text);
        EXPECT_EQ(Translations::load(folder.content(), "fr"), Translations::english()) << text;
        // A broken regional file gives way to the base language's file.
        folder.writeTranslation("pt-BR", text);
        folder.writeTranslation("pt", portuguese);
        EXPECT_EQ(Translations::load(folder.content(), "pt-BR").language, "pt") << text;
    }
}

TEST(Translations, OptionalAndExtraKeys) {
    TempContentFolder folder;
    folder.writeTranslation("fr", R"({"language": "fr", "strings": {}, "version": 2})");
    folder.writeTranslation("de", R"({"language": "de", "strings": {"Hi": "Hallo"}, "banned": null})");
    const auto fr = Translations::load(folder.content(), "fr");
    EXPECT_EQ(fr.language, "fr");
    EXPECT_TRUE(fr.banned.empty());
    EXPECT_EQ(Translations::load(folder.content(), "de")("Hi"), "Hallo");
}

// The code comes from stored settings; only well-formed codes may become a file path. The first
// hostile codes would reach planted, valid files if they were used as written.
TEST(Translations, LoadReadsNoFileForAMalformedCode) {
    TempContentFolder folder;
    const char* planted = R"({"language": "xx", "strings": {"Hello": "pwned"}})";
    TempContentFolder::write(folder.root() / "etc" / "passwd.json", planted);
    folder.writeTranslation("x", planted);
    std::filesystem::create_directories(folder.content() / "l10n" / "en");
    std::filesystem::create_directories(folder.content() / "l10n" / "pt");
    folder.writeTranslation("pt", portuguese);
    ASSERT_TRUE(std::filesystem::exists(folder.content() / "l10n" / "../../etc/passwd.json"));
    ASSERT_TRUE(std::filesystem::exists(folder.content() / "l10n" / "en/../x.json"));

    const char* hostile[] = {
        "../../etc/passwd",
        "en/../x",
        "pt/../x",
        "pt-BR/../../x",
        "..",
        "pt-..",
        "x\\..",
        "",
        "pt_BR",
        "pt-",
        "-pt",
        "pt--BR",
        "p t",
        "pt.BR",
        "pt-BR ",
        "toolongcode",
        "pt-toolongsub",
        "1pt",
    };
    for (const char* code : hostile) {
        EXPECT_EQ(Translations::load(folder.content(), code), Translations::english()) << code;
    }
    EXPECT_EQ(Translations::load(folder.content(), std::string_view("pt\0../x", 7)), Translations::english());
    // Well-formed codes still load.
    for (const char* code : {"pt", "pt-BR", "pt-Latn-BR", "pt-419"}) {
        EXPECT_EQ(Translations::load(folder.content(), code)("Hello"), "Olá") << code;
    }
}

TEST(Translations, EnglishNameAndWordMatching) {
    const auto withLanguage = [](std::string language) {
        Translations t;
        t.language = std::move(language);
        return t;
    };
    EXPECT_EQ(withLanguage("fr").englishName(), "French");
    EXPECT_EQ(withLanguage("pt-BR").englishName(), "Portuguese");
    EXPECT_EQ(withLanguage("ja").englishName(), "Japanese");
    EXPECT_EQ(withLanguage("pcm").englishName(), "West African Pidgin (as spoken in Nigeria and Ghana)");
    EXPECT_EQ(withLanguage("qqx").englishName(), "qqx");
    EXPECT_EQ(withLanguage("qqx-AB").englishName(), "qqx-AB");
    EXPECT_EQ(withLanguage("../x").englishName(), "../x");

    for (const char* language : {"ja", "zh", "ko", "zh-Hant", "ko-KR"}) {
        EXPECT_TRUE(withLanguage(language).matchesInsideWords()) << language;
    }
    for (const char* language : {"en", "", "jav", "kok", "zh_TW", "fr-ja"}) {
        EXPECT_FALSE(withLanguage(language).matchesInsideWords()) << language;
    }
}

} // namespace
} // namespace kobble::content
