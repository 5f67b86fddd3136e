/*
 * Checks how texts are looked up and filled through Localizer, with L for the application and LP
 * for the pets. Both read settings shared by the whole process: the current Translations and an
 * optional override for the pets, without which LP uses the current ones. The tests replace these
 * settings directly, from several threads, and through loadTranslations with files in a temporary
 * folder.
 */
#include "content/text/Localizer.hpp"

#include "content/fixtures/TempContentFolder.hpp"
#include "content/text/AppLanguage.hpp"
#include "content/text/Localization.hpp"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::TempContentFolder;

Translations translations(std::string language, std::map<std::string, std::string> strings) {
    Translations result;
    result.language = std::move(language);
    result.strings = std::move(strings);
    return result;
}

// The English text is itself the lookup key, so a language without an entry for it still gives a
// readable sentence.
const char* const catsKey = "{name} has {n, plural, one {# cat} other {# cats}}";

class LocalizerTest : public ::testing::Test {
protected:
    // Both settings outlast a test, so they are put back after each one, also after a failure.
    void TearDown() override {
        Localizer::setCurrent(Translations::english());
        Localizer::setZidaOverride(std::nullopt);
    }
};

TEST_F(LocalizerTest, EnglishUntilSet) {
    EXPECT_EQ(*Localizer::current(), Translations::english());
    EXPECT_EQ(Localizer::zidaOverride(), nullptr);
    EXPECT_EQ(L(catsKey, {{"name", "Kit"}, {"n", "1"}}), "Kit has 1 cat");
    EXPECT_EQ(LP(catsKey, {{"name", "Kit"}, {"n", "0"}}), "Kit has 0 cats");
    EXPECT_EQ(L("Hello"), "Hello");
}

TEST_F(LocalizerTest, AppAndPetTexts) {
    Localizer::setCurrent(
        translations("fr", {{catsKey, "{name} a {n, plural, one {# chat} other {# chats}}"}}));
    // The plural rule belongs to the language of the Translations: 0 takes the "one" form here,
    // but "0 cats" in English.
    EXPECT_EQ(L(catsKey, {{"name", "Kit"}, {"n", "0"}}), "Kit a 0 chat");
    // Pets speak the application's language until they get their own.
    EXPECT_EQ(LP(catsKey, {{"name", "Kit"}, {"n", "2"}}), "Kit a 2 chats");

    Localizer::setZidaOverride(
        translations("ru", {{catsKey, "У {name} {n, plural, one {# кот} few {# кота} many {# котов}}"}}));
    EXPECT_EQ(LP(catsKey, {{"name", "Кит"}, {"n", "22"}}), "У Кит 22 кота");
    // Neither table has this key, so the key comes back as the text.
    EXPECT_EQ(LP("Hello"), "Hello");
    EXPECT_EQ(L(catsKey, {{"name", "Kit"}, {"n", "22"}}), "Kit a 22 chats");
    EXPECT_EQ(Localizer::zida()->language, "ru");

    Localizer::setZidaOverride(std::nullopt);
    EXPECT_EQ(Localizer::zida()->language, "fr");
}

TEST_F(LocalizerTest, ReadersKeepTheirSnapshot) {
    Localizer::setCurrent(translations("fr", {{"Hello", "Bonjour"}}));
    // Holds the object in use now; the next setCurrent puts another in its place and leaves this
    // one unchanged.
    const auto held = Localizer::current();
    Localizer::setCurrent(translations("de", {{"Hello", "Hallo"}}));
    EXPECT_EQ((*held)("Hello"), "Bonjour");
    EXPECT_EQ(L("Hello"), "Hallo");
}

TEST_F(LocalizerTest, ReplacementIsNeverSeenHalfDone) {
    const auto french = translations("fr", {{catsKey, "{name} a {n, plural, one {# chat} other {# chats}}"}});
    const auto german =
        translations("de", {{catsKey, "{name} hat {n, plural, one {# Katze} other {# Katzen}}"}});
    Localizer::setCurrent(french);
    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!done) {
                const auto text = L(catsKey, {{"name", "Kit"}, {"n", "0"}});
                // Mixing one language's text with the other's plural rule would show up here, for
                // example as "Kit a 0 chats".
                if (text != "Kit a 0 chat" && text != "Kit hat 0 Katzen") ++torn;
                const auto pets = LP(catsKey, {{"name", "Kit"}, {"n", "1"}});
                if (pets != "Kit a 1 chat" && pets != "Kit hat 1 Katze") ++torn;
            }
        });
    }
    for (int round = 0; round < 2000; ++round) {
        Localizer::setCurrent(round % 2 ? french : german);
        // The override is cleared in every third round, so LP switches between it and the current
        // language while the readers run.
        Localizer::setZidaOverride(round % 3 ? std::optional(french) : std::nullopt);
    }
    // Has to come before the joins, since the readers loop until they see it.
    done = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(torn, 0);
}

TEST_F(LocalizerTest, LoadTranslationsAtStartUp) {
    TempContentFolder folder;
    folder.writeTranslation("pt", R"({"language": "pt", "strings": {"Hello": "Olá"}})");
    folder.writeTranslation("fr", R"({"language": "fr", "strings": {"Hello": "Bonjour"}})");

    // There is no file for "pt_BR", so the one for its base language is used.
    loadTranslations(folder.content(), "pt_BR", std::nullopt);
    EXPECT_EQ(Localizer::current()->language, "pt");
    EXPECT_EQ(Localizer::zidaOverride(), nullptr);
    EXPECT_EQ(LP("Hello"), "Olá");

    loadTranslations(folder.content(), "", "fr");
    EXPECT_EQ(*Localizer::current(), Translations::english());
    EXPECT_EQ(L("Hello"), "Hello");
    EXPECT_EQ(LP("Hello"), "Bonjour");

    // An empty choice for the pets is no choice.
    loadTranslations(folder.content(), "fr", "");
    EXPECT_EQ(L("Hello"), "Bonjour");
    // The French override from the load before is gone as well: an empty choice clears it.
    EXPECT_EQ(Localizer::zidaOverride(), nullptr);

    // Codes with path parts choose no file, although a "pt" file exists, and both settings end up
    // English.
    loadTranslations(folder.content(), "../pt", "fr/../pt");
    EXPECT_EQ(*Localizer::current(), Translations::english());
    EXPECT_EQ(*Localizer::zida(), Translations::english());
}

} // namespace
} // namespace kobble::content
