/*
 * Asks for the app's windows under a chosen translation and checks the titles they come back with.
 * The translation in force and the record of missing texts are shared by the whole process, so
 * each test sets a language, builds its windows, and puts English back before it reports anything.
 * The first test reads the record of missing texts, the second the titles themselves.
 */
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "content/text/debug/MissingTexts.hpp"
#include "ui/router/ApplicationWindows.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Every window's title in every ready language, the windows no screen walk opens among them.
TEST(WindowTitles, EachWindowIsTitledInEveryLanguage) {
    const char* ids[] = {"settings",       "postcard",  "top3",       "moment",          "letter",
                         "permissions",    "update",    "onboarding", "share",           "talk",
                         "commands",       "household", "police",     "visitors",        "catalog",
                         "planner",        "adopt",     "wardrobe",   "atlas",           "phones",
                         "nearby-note",    "heldpeek",  "question",   "backup-password", "storage-recovery",
                         "bring-household"};
    for (const auto& file : std::filesystem::directory_iterator(KOBBLE_SOURCE_DIR "/content/l10n")) {
        if (file.path().extension() != ".json") continue;
        // The file's stem is the language: ru.json gives "ru".
        const std::string language = file.path().stem().string();
        content::Localizer::setCurrent(content::Translations::load(KOBBLE_SOURCE_DIR "/content", language));
        // The result is dropped on purpose, so that texts missed earlier aren't blamed on this
        // language.
        content::MissingTexts::take();
        for (const char* id : ids)
            EXPECT_TRUE(windows::fixed(id)) << id;
        windows::quickInput(QuickInput::focus);
        windows::quickInput(QuickInput::remind);
        windows::recap(3);
        windows::profile("pet", std::nullopt);
        windows::helperOptions("weather", std::nullopt);
        // Taken while the language is still set, so that the list holds this language's lookups
        // alone.
        const auto missing = content::MissingTexts::take();
        content::Localizer::setCurrent(content::Translations::english());
        for (const auto& text : missing)
            ADD_FAILURE() << language << " has no title \"" << text.key << "\"";
    }
}

// The question window carries the program's name as written, whatever a translation calls it.
TEST(WindowTitles, TheProgramsNameIsNoTextToTranslate) {
    content::Translations russian;
    russian.language = "ru";
    // Both keys have a translation, so the Russian settings title proves the table is in force
    // while the question's title stays as written.
    russian.strings = {{"Kobble", "Коббл"}, {"Settings", "Настройки"}};
    content::Localizer::setCurrent(russian);
    const auto question = windows::fixed("question");
    const auto settings = windows::fixed("settings");
    content::Localizer::setCurrent(content::Translations::english());
    // Checked only after English is back, since a failed ASSERT leaves the test at once.
    ASSERT_TRUE(question && settings);
    EXPECT_EQ(question->title, "Kobble");
    EXPECT_EQ(settings->title, "Настройки");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
