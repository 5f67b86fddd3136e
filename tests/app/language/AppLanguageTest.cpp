/*
 * Tests which language the app shows, which one the pets speak, and how both choices are stored.
 * ChoicesFile gives a test a path with no file in it yet. AppLanguage takes that path and the
 * desktop's language list, and a stored choice goes before the list. Many checks build a second
 * AppLanguage on the same path, so that the value has to travel through the file and not through
 * memory.
 */
#include "app/language/AppLanguage.hpp"
#include "app/language/LanguageOption.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// A choices file of its own per test, removed afterwards.
struct ChoicesFile {
    ChoicesFile() {
        fs::create_directories(folder);
        fs::remove(path);
    }
    ~ChoicesFile() { kobble::test::removeFolder(folder); }
    // The stream is a temporary, so the text is flushed and the file closed by the end of the
    // statement, before a reader opens it.
    void write(const std::string& text) const { std::ofstream(path) << text; }

    // The process id keeps test programs that run side by side apart. Tests within one process get
    // the same folder name, so the destructor's removal is what separates them. This member must
    // stay declared above path, which is built from it.
    fs::path folder = fs::temp_directory_path() / ("kobble-language-" + std::to_string(::getpid()));
    fs::path path = folder / LanguageChoices::fileName;
};

TEST(LanguageOption, CodesMatchExactlyAndLabelsSayWhatIsNotReady) {
    EXPECT_EQ(languageOptions().size(), 14u);
    EXPECT_EQ(languageOption("EN"), std::nullopt);
    ASSERT_TRUE(languageOption("ak"));
    EXPECT_EQ(languageLabel(*languageOption("ak")), "Akan (Twi) · Coming soon");
    EXPECT_EQ(petLanguageLabel(*languageOption("ak")), "Akan (Twi) · Beta");
    EXPECT_EQ(languageLabel(*languageOption("pcm")), "Pidgin (Naija · Ghana) · Beta");
    EXPECT_EQ(languageLabel(*languageOption("ja")), "日本語");
}

TEST(AppLanguage, DisplayLanguageFromTheChoiceElseTheDesktop) {
    struct Case {
        std::vector<std::string> desktop;
        std::string display;
    };
    // No choice is stored, so the desktop list decides: the first entry that can be offered wins,
    // and English is the fallback. "de_AT.UTF-8@euro" loses its encoding, modifier and region and
    // matches "de", so "fr" is not reached.
    const Case cases[] = {
        {{"zh_Hans"}, "zh-Hans"},
        {{"pt_BR.UTF-8"}, "pt-BR"},
        {{"de_AT.UTF-8@euro", "fr"}, "de"},
        {{"zh_CN"}, "zh-Hans"},
        {{"tlh", "ak_GH", "it_IT"}, "it"}, // not offered, coming soon, then one offered
        {{"C"}, "en"},
        {{}, "en"},
    };
    ChoicesFile file;
    for (const auto& c : cases) EXPECT_EQ(AppLanguage(file.path, c.desktop).displayLanguage(), c.display);

    AppLanguage before(file.path, {"fr_FR"});
    ASSERT_TRUE(before.choose("ko"));
    EXPECT_EQ(before.displayLanguage(), "fr"); // this process keeps its language
    EXPECT_EQ(AppLanguage(file.path, {"fr_FR"}).displayLanguage(), "ko");
}

TEST(AppLanguage, ChoosingStoresOrRemoves) {
    ChoicesFile file;
    AppLanguage language(file.path, {"en_US"});
    EXPECT_EQ(language.chosen(), std::nullopt);
    ASSERT_TRUE(language.choose("fr"));
    ASSERT_TRUE(language.chooseZida("es"));
    EXPECT_EQ(language.chosen(), "fr");
    ASSERT_TRUE(language.choose(std::nullopt));
    EXPECT_EQ(language.chosen(), std::nullopt);
    // Clearing the app language must leave the pets' language in the file, so the two choices
    // cannot be written as if each owned the whole file.
    EXPECT_EQ(LanguageChoices::read(file.path), (LanguageChoices{.petLanguage = "es"})); // the other kept
}

TEST(AppLanguage, PetLanguageOnlyWhenOfferedAndDifferent) {
    ChoicesFile file;
    struct Case {
        std::string stored;
        std::optional<std::string> pets;
    };
    // With a pt_BR desktop, "pt-BR" is already the display language and so counts as no separate
    // choice, while "xx" is not offered. "ak" is accepted although the app itself is not ready in
    // it, since pets may speak it as a beta.
    const Case cases[] = {{"pt-BR", std::nullopt}, {"xx", std::nullopt}, {"ak", "ak"}, {"ja", "ja"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(AppLanguage(file.path, {}).chooseZida(c.stored));
        EXPECT_EQ(AppLanguage(file.path, {"pt_BR"}).petChosen(), c.pets) << c.stored;
    }
}

TEST(AppLanguage, UnreadableChoicesFollowTheDesktop) {
    ChoicesFile file;
    // A wrong type, text that is no JSON, and 5000 spaces before an empty object: none of them
    // yields a choice, and none may stop the desktop's German from being used.
    for (const std::string& text :
         std::vector<std::string>{"{\"appLanguage\": 3}", "not json", std::string(5000, ' ') + "{}"}) {
        file.write(text);
        EXPECT_EQ(AppLanguage(file.path, {"de_DE"}).displayLanguage(), "de");
        EXPECT_EQ(AppLanguage(file.path, {}).chosen(), std::nullopt);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
