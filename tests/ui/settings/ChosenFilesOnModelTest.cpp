#include "app/fixtures/ModelFixture.hpp"
#include "ui/settings/SettingsViews.hpp"

#include <QDateTime>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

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
        app::test::ModelFixture f;
        f.store(1);
        app::AppModel& model = f.make({.files = chooser});
        std::vector<std::optional<fs::path>> written;
        SettingsViews::Desktop desktop;
        desktop.exportDiagnostics = [&written](const std::optional<fs::path>& target) {
            written.push_back(target);
            return std::string("Saved.");
        };
        std::vector<std::string> notes;
        settingsPortOf(model, std::move(desktop)).exportDiagnostics([&notes](std::string note) { notes.push_back(note); });
        EXPECT_EQ(written, c.written) << c.what;
        EXPECT_EQ(notes.size(), c.written.size()) << c.what << ": a cancelled export says nothing";
        ASSERT_EQ(chooser->asked.size(), 1u);
        EXPECT_EQ(chooser->asked[0].kind, app::FileAsk::Kind::saveFile);
        const std::string day = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(chooser->asked[0].suggestedName, "Kobble diagnostics " + day + ".zip");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
