/*
 * Checks where exported files go and how they are named when the settings surroundings run on a
 * real `AppModel`. Diagnostics pass through a scripted `Chooser`, whose answer decides between a
 * chosen path, the documents folder and no file. The data export goes through real `LiveBackups`
 * and writes to disk under a temporary home. In both tests the model's date is fixed, so the day
 * in a file name shows whose clock was used.
 */
#include "app/backups/LiveBackups.hpp"
#include "app/fixtures/BackupsRig.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/packs/ContentPacks.hpp"
#include "core/time/Calendar.hpp"
#include "ui/fixtures/DesktopLessSettings.hpp"
#include "ui/fixtures/FakeBackups.hpp"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// Noon UTC, the same day in every zone within eleven hours of it: far from the test's own day.
const core::Date day = *core::Calendar::inTimeZone("UTC")->date(2031, 5, 5, 12);

// Notes the request and calls `done` before `choose` returns, so a test can check the outcome
// right after the export call. The default answer is a cancelled choice.
struct Chooser final : app::FileChooser {
    std::vector<app::FileAsk> asked;
    app::FileChosen answer = std::nullopt;
    void choose(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) override {
        asked.push_back(ask);
        done(answer);
    }
};

// "Export diagnostics…" on a real model: the chooser proposes the dated archive, and the archive is
// written where the user saved it, into the documents folder without a chooser, or not at all.
TEST(ChosenFilesOnModel, DiagnosticsGoWhereTheUserSavesThem) {
    const app::FileChosen unavailable = std::unexpected(app::FileChooserError::unavailable);
    struct Case {
        const char* what;
        app::FileChosen answer;
        // An empty list means nothing is written. A list holding `nullopt` means one archive is
        // written without a chosen path, so the two must not be confused.
        std::vector<std::optional<fs::path>> written;
    };
    const Case cases[] = {
        {"saved", app::FileChosen(std::string("/media/usb/diag.zip")), {fs::path("/media/usb/diag.zip")}},
        {"cancelled", app::FileChosen(std::nullopt), {}},
        {"no chooser", unavailable, {std::nullopt}},
    };
    for (const Case& c : cases) {
        auto chooser = std::make_shared<Chooser>();
        chooser->answer = c.answer;
        // The model takes its day from here, which is what puts 2031-05-05 into the suggested
        // name.
        app::test::ModelFixture f(day);
        f.store(1);
        app::AppModel& model = f.make({.files = chooser});
        const app::ContentPacks packs;
        test::FakeBackups backups;
        test::DesktopLessSettings surroundings(model, packs, backups);
        surroundings.said = "Saved.";
        std::vector<std::string> notes;
        surroundings.exportDiagnostics([&notes](std::string note) { notes.push_back(note); });
        const auto& written = surroundings.written;
        EXPECT_EQ(written, c.written) << c.what;
        // One note is expected for each write, so the sizes match: one for a saved file or a
        // missing chooser, none after cancelling.
        EXPECT_EQ(notes.size(), c.written.size()) << c.what << ": a cancelled export says nothing";
        // The chooser is asked once in each case, even when it then reports itself unavailable.
        // Stopping here on a mismatch also guards the indexing below.
        ASSERT_EQ(chooser->asked.size(), 1u);
        EXPECT_EQ(chooser->asked[0].kind, app::FileAsk::Kind::saveFile);
        EXPECT_EQ(chooser->asked[0].suggestedName, "Kobble diagnostics 2031-05-05.zip") << "the model's day";
    }
}

// An export without a chosen file goes into the documents folder under the model's day, not the
// system's.
TEST(ChosenFilesOnModel, AnExportIsNamedByTheModelsDay) {
    QTemporaryDir home;
    // The value is copied because later `setenv` calls may invalidate the pointer from `getenv`.
    // `nullopt` keeps an unset variable apart from an empty one.
    const auto keep = [](const char* name) {
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const auto savedHome = keep("HOME");
    const auto savedConfig = keep("XDG_CONFIG_HOME");
    ::setenv("HOME", home.path().toUtf8().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8().constData(), 1);
    {
        // The inner scope ends the model and the backups before the environment is put back, so
        // they live entirely under the temporary home.
        app::test::ModelFixture f(day);
        f.store(1);
        app::AppModel& model = f.make();
        app::test::NotedRun run(model);
        app::LiveBackups live(model.doors(), run, f.main, nullptr, {});
        std::string said;
        const app::ContentPacks packs;
        test::DesktopLessSettings surroundings(model, packs, live);
        surroundings.exportData(std::nullopt, [&said](std::string text) { said = std::move(text); });
        EXPECT_EQ(said, "") << "written on the backups' worker, told on the main queue";
        // The order matters: draining lets the worker finish and queue its result, and running the
        // main queue then delivers it. The other way round, `said` could still be empty.
        live.drain();
        f.main.runPending();
        EXPECT_NE(said.find("Kobble export 2031-05-05.json"), std::string::npos) << said;
        const fs::path documents = fs::path(home.path().toStdString()) / "Documents";
        EXPECT_TRUE(fs::exists(documents / "Kobble export 2031-05-05.json"));
    }
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        // A variable that wasn't set before is removed again, not left behind as an empty one.
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    };
    // The environment belongs to the whole process, so later tests would see the temporary home
    // without this. The checks above are `EXPECT`, since a failing `ASSERT` would return before
    // reaching it.
    restore("HOME", savedHome);
    restore("XDG_CONFIG_HOME", savedConfig);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
