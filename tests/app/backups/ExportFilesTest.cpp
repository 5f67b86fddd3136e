/*
 * Runs the export writer and the export finder on real files below a temporary home. One export
 * goes through refusal, replacement and a failing path, then a set of differing files shows which
 * contents the finder accepts. The fixture points XDG_DATA_HOME at the temporary folder for the
 * time of a test and puts the old value back afterwards.
 */
#include "app/backups/ExportFiles.hpp"

#include "persistence/database/AppDatabase.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// Real files in a folder of the test's own, which is also the application's data folder.
struct Files : ::testing::Test {
    // Members are built in this order: `root` takes its path from `home`, and `saved` must read
    // the variable before the constructor body overwrites it.
    QTemporaryDir home;
    fs::path root = home.path().toStdString();
    std::optional<std::string> saved = std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME"))
                                                                     : std::nullopt;
    std::shared_ptr<persistence::AppDatabase> db;

    Files() {
        ::setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1);
        db = *persistence::AppDatabase::open(root / "zida.sqlite");
    }
    ~Files() override {
        // The database is let go before the variable changes back and before `home` removes the
        // folder.
        db.reset();
        if (saved) ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }
    fs::path write(const fs::path& file, const std::string& text) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(Files, ExportsAreFoundByTheirContentsAndAnExportIsNeverWrittenOver) {
    const fs::path documents = root / "Documents";
    const fs::path downloads = root / "Downloads";
    const fs::path exported = documents / "Kobble export 2026-12-19.json";
    fs::create_directories(documents);
    ASSERT_TRUE(exportFiles::exportTo(*db, exported));
    std::ifstream in(exported);
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(document.find("\"Kobble\""), std::string::npos) << document.substr(0, 200);
    EXPECT_FALSE(exportFiles::exportTo(*db, exported)) << "an existing file stays as it is";
    {
        std::ofstream(exported) << "older";
    }
    ASSERT_TRUE(exportFiles::exportTo(*db, exported, exportFiles::ExistingFile::replace)) << "the user chose to replace it";
    // Finding the name again proves the replacement, since the file held just `older` a moment
    // ago.
    std::ifstream again(exported);
    EXPECT_NE(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()).find("\"Kobble\""),
              std::string::npos);
    // A write that cannot happen is a failure, never a saved export.
    const fs::path nowhere = root / "no such folder" / "Kobble export.json";
    // The parent folder is missing; `exportTo` must neither create the file nor report success.
    EXPECT_FALSE(exportFiles::exportTo(*db, nowhere));
    EXPECT_FALSE(fs::exists(nowhere));

    // An export's outline with a household row that no household passes.
    const fs::path outline = write(downloads / "from the old laptop.json",
                                   R"({"app": "Kobble", "format": 1, "household": [{"id": "nobody"}]})");
    // None of these may be found: notes.json is JSON of another shape, broken.json is cut off, and
    // export.txt has an export's outline under another extension.
    write(downloads / "notes.json", R"({"list": [1, 2, 3]})");
    write(downloads / "broken.json", "{\"household\": [");
    write(documents / "export.txt", R"({"app": "Kobble", "format": 1, "household": [{"id": "x"}]})");
    // Our program's name only after the first 4 KiB: never read whole.
    write(downloads / "late.json", R"({"list": ")" + std::string(5000, 'x') + R"(", "app": "Kobble", "format": 1, "household": [{"id": "y"}]})");
    // A folder that does not exist adds nothing and does not fail the search.
    EXPECT_EQ(exportFiles::findExports({documents, downloads, root / "missing"}), std::vector<fs::path>{outline})
        << "an export of a household without pets is none";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
