#include "app/fixtures/FakeDoors.hpp"
#include "ui/fixtures/FakeBackups.hpp"
#include "ui/fixtures/FakeSettingsSurroundings.hpp"
#include "ui/settings/BackupsModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// A folder of backups as the tab sees it, on the fake service and surroundings, offline, with
// what the tab asked to be replaced. A backup asked for is made, and an export says where it went.
struct Folder {
    // The service as it is after a restore: refused, its lock released with the storage error
    // set; else holding the lock while the program starts anew. Either way the tab is told.
    struct Service final : test::FakeBackups {
        explicit Service(const test::FakeSettingsSurroundings& around) : around(around) {}
        const test::FakeSettingsSurroundings& around;
        void restore(const persistence::BackupFile& backup) override {
            restored.push_back(backup.url);
            replacing = !around.household.storageProblem;
            tell();
        }
    };

    Folder() {
        doors.online = false;
        service.makes = true;
        around.exportNote = "Saved “Kobble export.json” in Documents.";
    }
    app::test::FakeDoors doors;
    test::FakeSettingsSurroundings around{doors};
    Service service{around};

    // What a restore leaves as the storage's problem, and what an import answers.
    void refuse(const std::string& why) {
        around.household.storageProblem = why;
        service.importRefusal = why;
    }
    BackupsModel model() { return BackupsModel(service, doors.doors(), around.household, around); }
};

std::vector<persistence::BackupFile> backups(int count) {
    std::vector<persistence::BackupFile> files;
    for (int i = 0; i < count; ++i) {
        files.push_back({.url = "/b/zida-" + std::to_string(i) + ".sqlite", .bytes = 1000 * (i + 1), .encrypted = i == 1});
    }
    return files;
}

TEST(BackupsModel, ListsAtMostFourteenInTheFoldersOrder) {
    for (const auto& [count, shown] : {std::pair{0, 0}, {1, 1}, {14, 14}, {20, 14}}) {
        Folder folder;
        folder.service.files = backups(count);
        auto model = folder.model();
        model.reset();
        const QVariantList rows = model.backups();
        ASSERT_EQ(rows.size(), shown) << count << " backups";
        for (int i = 0; i < shown; ++i) EXPECT_EQ(rows[i].toMap()["index"].toInt(), i);
        if (count > 1) {
            EXPECT_TRUE(rows[1].toMap()["encrypted"].toBool());
        }
    }
}

// A backup's size reads as every size the program shows does.
TEST(BackupsModel, SizesReadAsTheProgramsOtherSizes) {
    for (const auto& [bytes, shown] : {std::pair<std::int64_t, const char*>{532, "532 bytes"}, {172'032, "172 KB"},
                                       {3'400'000, "3.4 MB"}}) {
        Folder folder;
        folder.service.files = {{.url = "/b/zida.sqlite", .bytes = bytes}};
        auto model = folder.model();
        model.reset();
        const QVariantList rows = model.backups();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toMap()["size"].toString().toStdString(), shown) << bytes;
    }
}

TEST(BackupsModel, ARestoreWaitsForAYesAndAskingTwiceKeepsTheLatest) {
    Folder folder;
    folder.service.files = backups(3);
    auto model = folder.model();
    model.reset();
    model.askRestore(2);
    EXPECT_EQ(model.confirming(), "restore");
    model.answer(false);
    EXPECT_EQ(model.confirming(), "");
    EXPECT_TRUE(folder.service.restored.empty()) << "no restores nothing";

    model.askRestore(0);
    model.askRestore(1);
    model.answer(true);
    EXPECT_EQ(folder.service.restored, std::vector<fs::path>{"/b/zida-1.sqlite"});
    EXPECT_TRUE(model.replacing());
    EXPECT_EQ(model.message(), "");

    // Once a replacement waits for the next start, nothing more is asked for.
    model.askRestore(0);
    EXPECT_EQ(model.confirming(), "");
    model.answer(true);
    EXPECT_EQ(folder.service.restored.size(), 1u);
}

TEST(BackupsModel, RowsOutsideTheListAndFilesNotOfferedAreIgnored) {
    Folder folder;
    folder.service.files = backups(20);
    folder.service.exports = {"/home/u/Documents/Kobble export.json"};
    auto model = folder.model();
    model.reset();
    for (const int index : {-1, 14, 20}) {
        model.askRestore(index);
        EXPECT_EQ(model.confirming(), "") << index;
    }
    model.askImport("/home/u/Documents/Kobble export.json");
    EXPECT_EQ(model.confirming(), "") << "not offered yet";
    model.chooseImport(); // no chooser on this desktop: the exports found nearby are offered
    EXPECT_EQ(model.importChoices().size(), 1);
    model.askImport("/etc/passwd");
    EXPECT_EQ(model.confirming(), "");
    model.askImport("/home/u/Documents/Kobble export.json");
    EXPECT_EQ(model.confirming(), "import");
    model.answer(true);
    EXPECT_EQ(folder.service.imported, std::vector<fs::path>{"/home/u/Documents/Kobble export.json"});
    EXPECT_TRUE(folder.service.restored.empty());
}

// An export carries nothing the pets hold, so what they hold now stays behind an import: the
// question says so while they hold something, and only the import's question.
TEST(BackupsModel, TheImportsQuestionSaysWhatThePetsHoldStaysBehind) {
    for (const bool holding : {false, true}) {
        Folder folder;
        folder.around.holding = holding;
        folder.service.files = backups(1);
        folder.service.exports = {"/home/u/Documents/Kobble export.json"};
        auto model = folder.model();
        model.reset();
        model.askRestore(0);
        EXPECT_EQ(model.importNote(), "") << "a restore brings back what was held then";
        model.chooseImport();
        model.askImport("/home/u/Documents/Kobble export.json");
        ASSERT_EQ(model.confirming(), "import");
        EXPECT_EQ(model.importNote().contains("What your pets are holding now doesn't come with the import"), holding)
            << model.importNote().toStdString();
        model.answer(false);
        EXPECT_EQ(model.importNote(), "");
    }
}

TEST(BackupsModel, RefusalsAndResultsShowAsTheLastNote) {
    Folder folder;
    folder.service.files = backups(1);
    folder.service.exports = {"/d/e.json"};
    folder.service.makes = false;
    folder.refuse("This backup can't be restored: it doesn't hold a household Kobble can open.");
    auto model = folder.model();
    model.reset();
    model.backupNow();
    EXPECT_EQ(model.message(), "Couldn't make a backup.");
    folder.service.makes = true;
    model.backupNow();
    EXPECT_EQ(model.message(), "Backed up.");

    model.askRestore(0);
    model.answer(true);
    EXPECT_EQ(model.message(), QString::fromStdString(*folder.around.household.storageProblem));
    EXPECT_FALSE(model.replacing()) << "a refused restore leaves the tab usable";

    model.exportData();
    EXPECT_EQ(model.exportNote(), "Saved “Kobble export.json” in Documents.") << "beside the export's button";
    EXPECT_EQ(model.message(), QString::fromStdString(*folder.around.household.storageProblem));
    model.reset();
    EXPECT_EQ(model.message(), "") << "the tab shown again starts over";
    EXPECT_EQ(model.exportNote(), "");
}

// Back up now asked again while its backup is made waits for that one: the service is asked once,
// and no failure shows while the first succeeds.
TEST(BackupsModel, BackUpNowAskedAgainWhileItsBackupIsMadeWaitsForIt) {
    Folder folder;
    folder.service.backupsWait = true;
    auto model = folder.model();
    model.reset();
    model.backupNow();
    EXPECT_TRUE(model.backingUp());
    model.backupNow();
    EXPECT_EQ(folder.service.waitingBackups.size(), 1u);
    EXPECT_EQ(model.message(), "");
    folder.service.finishBackups();
    EXPECT_FALSE(model.backingUp());
    EXPECT_EQ(model.message(), "Backed up.");
}

TEST(BackupsModel, TheDesktopsChooserSaysWhereTheExportGoesAndWhichFileIsImported) {
    using Chosen = app::FileChosen;
    const Chosen none = std::unexpected(app::FileChooserError::unavailable);
    struct Case {
        const char* what;
        Chosen chosen;
        std::vector<std::optional<fs::path>> exportedTo; // what the export was told
        QString confirming;                              // after choosing an import
        int listed;                                      // times the tab listed the exports instead
    };
    const Case cases[] = {
        {"chosen", Chosen(std::string("/media/usb/Kobble data.json")), {fs::path("/media/usb/Kobble data.json")}, "import", 0},
        {"cancelled", Chosen(std::nullopt), {}, "", 0},
        {"no chooser", none, {std::nullopt}, "", 1},
    };
    for (const Case& c : cases) {
        Folder folder;
        folder.around.chosen = c.chosen;
        auto model = folder.model();
        int listed = 0;
        QObject::connect(&model, &BackupsModel::exportsListed, [&listed] { ++listed; });
        model.reset();
        model.exportData();
        EXPECT_EQ(folder.around.exportedTo, c.exportedTo) << c.what;
        EXPECT_EQ(model.exportNote().isEmpty(), c.exportedTo.empty())
            << c.what << ": a cancelled export says nothing";
        model.chooseImport();
        EXPECT_EQ(model.confirming(), c.confirming) << c.what;
        EXPECT_EQ(listed, c.listed) << c.what;
        ASSERT_EQ(folder.around.asked.size(), 2u);
        EXPECT_EQ(folder.around.asked[0].kind, app::FileAsk::Kind::saveFile);
        EXPECT_EQ(folder.around.asked[0].suggestedName, "Kobble data.json");
        EXPECT_EQ(folder.around.asked[1].kind, app::FileAsk::Kind::openFile);
        if (c.confirming.isEmpty()) continue;
        model.answer(true);
        EXPECT_EQ(folder.service.imported, std::vector<fs::path>{"/media/usb/Kobble data.json"}) << c.what;
    }
}

// While backups are locked the save chooser offers the locked kind alone; paused, the password is
// asked for first, and without it nothing is chosen or written and a word beside the button says why.
TEST(BackupsModel, WhileProtectionIsOnTheExportChooserOffersOnlyALockedExport) {
    using Protection = app::BackupProtection;
    const std::string wrong = "That password doesn't open your latest protected backup. Try again.";
    struct Case {
        const char* what;
        Protection protection;
        bool taken;
        std::optional<std::string> refusal;
        std::optional<std::string> suggested; // none: no chooser
        std::vector<std::vector<std::string>> patterns;
        std::string note;
    };
    const Case cases[] = {
        {"on", Protection::on, false, std::nullopt, "Kobble data.kobbleexport", {{"*.kobbleexport"}}, ""},
        {"off", Protection::off, false, std::nullopt, "Kobble data.json", {{"*.json"}}, ""},
        {"paused, the password entered",
         Protection::paused,
         true,
         std::nullopt,
         "Kobble data.kobbleexport",
         {{"*.kobbleexport"}},
         ""},
        {"paused, the prompt cancelled",
         Protection::paused,
         false,
         std::nullopt,
         std::nullopt,
         {},
         "Exports are locked with your backup password: enter it to export."},
        {"paused, a wrong password then a cancel", Protection::paused, false, wrong, std::nullopt, {}, wrong},
    };
    for (const Case& c : cases) {
        Folder folder;
        folder.around.chosen = app::FileChosen(std::nullopt);
        folder.service.protectionState = c.protection;
        folder.service.reentryTaken = c.taken;
        folder.service.reentryRefusal = c.refusal;
        auto model = folder.model();
        model.exportData();
        EXPECT_EQ(folder.service.reentries, c.protection == Protection::paused ? 1 : 0) << c.what;
        EXPECT_TRUE(folder.around.exportedTo.empty()) << c.what;
        EXPECT_EQ(model.exportNote().toStdString(), c.note) << c.what;
        if (!c.suggested) {
            EXPECT_TRUE(folder.around.asked.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(folder.around.asked.size(), 1u) << c.what;
        EXPECT_EQ(folder.around.asked[0].suggestedName, c.suggested) << c.what;
        std::vector<std::vector<std::string>> offered;
        for (const auto& filter : folder.around.asked[0].filters) offered.push_back(filter.patterns);
        EXPECT_EQ(offered, c.patterns) << c.what;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
