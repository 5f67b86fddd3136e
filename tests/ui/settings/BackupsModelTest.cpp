#include "ui/settings/BackupsModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// A folder of backups as the tab sees it, with what the tab asked to be replaced.
struct Folder {
    std::vector<persistence::BackupFile> files;
    std::vector<fs::path> exports;
    std::vector<fs::path> restored;
    std::vector<fs::path> imported;
    bool makes = true;
    std::optional<std::string> refusal;
    app::FileChosen chosen = std::unexpected(app::FileChooserError::unavailable);
    std::vector<app::FileAsk> asked;
    std::vector<std::optional<fs::path>> exportedTo;
    app::BackupProtection protection = app::BackupProtection::off;

    bool replacing = false;
    std::weak_ptr<const std::function<void()>> watcher; // the model's

    // The service as it is after a restore: refused, its lock released with the storage error
    // set; else holding the lock while the program starts anew.
    void restore(const persistence::BackupFile& backup) {
        restored.push_back(backup.url);
        replacing = !refusal;
        if (const auto told = watcher.lock()) (*told)();
    }

    BackupsModel model() {
        return BackupsModel({.backups = [this] { return files; },
                             .backupNow = [this](const std::function<void(bool)>& done) { done(makes); },
                             .restore = [this](const persistence::BackupFile& backup) { restore(backup); },
                             .storageError = [this] { return refusal; },
                             .replacing = [this] { return replacing; },
                             .watch = [this](std::weak_ptr<const std::function<void()>> watch) { watcher = std::move(watch); },
                             .chooseFile = [this](const app::FileAsk& ask, std::function<void(app::FileChosen)> done) {
                                 asked.push_back(ask);
                                 done(chosen);
                             },
                             .exportData = [this](const std::optional<fs::path>& target,
                                                  const std::function<void(std::string)>& said) {
                                 exportedTo.push_back(target);
                                 said("Saved “Kobble export.json” in Documents.");
                             },
                             .protection = [this] { return protection; },
                             .importFiles = [this](const std::function<void(std::vector<fs::path>)>& found) {
                                 found(exports);
                             },
                             .importHousehold = [this](const fs::path& file,
                                                       const std::function<void(std::optional<std::string>)>& done) {
                                 imported.push_back(file);
                                 replacing = !refusal;
                                 done(refusal);
                             }});
    }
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
        Folder folder{.files = backups(count)};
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

TEST(BackupsModel, ARestoreWaitsForAYesAndAskingTwiceKeepsTheLatest) {
    Folder folder{.files = backups(3)};
    auto model = folder.model();
    model.reset();
    model.askRestore(2);
    EXPECT_EQ(model.confirming(), "restore");
    model.answer(false);
    EXPECT_EQ(model.confirming(), "");
    EXPECT_TRUE(folder.restored.empty()) << "no restores nothing";

    model.askRestore(0);
    model.askRestore(1);
    model.answer(true);
    EXPECT_EQ(folder.restored, std::vector<fs::path>{"/b/zida-1.sqlite"});
    EXPECT_TRUE(model.replacing());
    EXPECT_EQ(model.message(), "");

    // Once a replacement waits for the next start, nothing more is asked for.
    model.askRestore(0);
    EXPECT_EQ(model.confirming(), "");
    model.answer(true);
    EXPECT_EQ(folder.restored.size(), 1u);
}

TEST(BackupsModel, RowsOutsideTheListAndFilesNotOfferedAreIgnored) {
    Folder folder{.files = backups(20), .exports = {"/home/u/Documents/Kobble export.json"}};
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
    EXPECT_EQ(folder.imported, std::vector<fs::path>{"/home/u/Documents/Kobble export.json"});
    EXPECT_TRUE(folder.restored.empty());
}

TEST(BackupsModel, RefusalsAndResultsShowAsTheLastNote) {
    Folder folder{.files = backups(1), .exports = {"/d/e.json"}, .makes = false,
                  .refusal = "This backup can't be restored: it doesn't hold a household Kobble can open."};
    auto model = folder.model();
    model.reset();
    model.backupNow();
    EXPECT_EQ(model.message(), "Couldn't make a backup.");
    folder.makes = true;
    model.backupNow();
    EXPECT_EQ(model.message(), "Backed up.");

    model.askRestore(0);
    model.answer(true);
    EXPECT_EQ(model.message(), QString::fromStdString(*folder.refusal));
    EXPECT_FALSE(model.replacing()) << "a refused restore leaves the tab usable";

    model.exportData();
    EXPECT_EQ(model.message(), "Saved “Kobble export.json” in Documents.");
    model.reset();
    EXPECT_EQ(model.message(), "") << "the tab shown again starts over";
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
        Folder folder{.chosen = c.chosen};
        auto model = folder.model();
        int listed = 0;
        QObject::connect(&model, &BackupsModel::exportsListed, [&listed] { ++listed; });
        model.reset();
        model.exportData();
        EXPECT_EQ(folder.exportedTo, c.exportedTo) << c.what;
        EXPECT_EQ(model.message().isEmpty(), c.exportedTo.empty()) << c.what << ": a cancelled export says nothing";
        model.chooseImport();
        EXPECT_EQ(model.confirming(), c.confirming) << c.what;
        EXPECT_EQ(listed, c.listed) << c.what;
        ASSERT_EQ(folder.asked.size(), 2u);
        EXPECT_EQ(folder.asked[0].kind, app::FileAsk::Kind::saveFile);
        EXPECT_EQ(folder.asked[0].suggestedName, "Kobble data.json");
        EXPECT_EQ(folder.asked[1].kind, app::FileAsk::Kind::openFile);
        if (c.confirming.isEmpty()) continue;
        model.answer(true);
        EXPECT_EQ(folder.imported, std::vector<fs::path>{"/media/usb/Kobble data.json"}) << c.what;
    }
}

// While backups are locked the save chooser suggests a locked export first, and the plain kind
// stays there to pick; paused or off, it offers the plain kind alone.
TEST(BackupsModel, TheExportChooserSuggestsALockedExportWhileProtectionIsOn) {
    using Protection = app::BackupProtection;
    struct Case {
        Protection protection;
        const char* suggested;
        std::vector<std::vector<std::string>> patterns;
    };
    for (const auto& [protection, suggested, patterns] :
         {Case{Protection::on, "Kobble data.kobbleexport", {{"*.kobbleexport"}, {"*.json"}}},
          Case{Protection::paused, "Kobble data.json", {{"*.json"}}}, Case{Protection::off, "Kobble data.json", {{"*.json"}}}}) {
        Folder folder{.chosen = app::FileChosen(std::nullopt), .protection = protection};
        auto model = folder.model();
        model.exportData();
        ASSERT_EQ(folder.asked.size(), 1u);
        EXPECT_EQ(folder.asked[0].suggestedName, suggested);
        std::vector<std::vector<std::string>> offered;
        for (const auto& filter : folder.asked[0].filters) offered.push_back(filter.patterns);
        EXPECT_EQ(offered, patterns) << suggested;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
