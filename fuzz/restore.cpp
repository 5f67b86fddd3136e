// A backup file restored over the household database.

#include "FuzzCheck.hpp"
#include "UsableDatabase.hpp"

#include "persistence/backups/Backups.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied before every input and removed at exit.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("kobble-fuzz-restore-" + std::to_string(getpid()));
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

using SchemaEntry = std::tuple<std::string, std::string, std::string>; // type, name, SQL

// Our tables and indexes as written, leaving out what SQLite makes itself.
std::set<SchemaEntry> schemaOf(const fs::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    SQLite::Statement select(db, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite%'");
    std::set<SchemaEntry> out;
    while (select.executeStep()) {
        out.emplace(select.getColumn(0).getString(), select.getColumn(1).getString(), select.getColumn(2).getString());
    }
    return out;
}

// The schema of a database the program makes, read once from a new one in the folder.
const std::set<SchemaEntry>& programSchema(const fs::path& folder) {
    static const std::set<SchemaEntry> schema = [&] {
        fs::create_directories(folder);
        const fs::path fresh = folder / "fresh.sqlite";
        kobble::fuzz::require(kobble::persistence::AppDatabase::open(fresh).has_value(), "a new database opens");
        return schemaOf(fresh);
    }();
    return schema;
}

bool passesIntegrityCheck(const fs::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA integrity_check").getString() == "ok";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    static const Folder folder;
    // Read before the folder is emptied, so every input finds it empty.
    const std::set<SchemaEntry>& made = programSchema(folder.path);
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    const fs::path backup = folder.path / "zida-2025-03-01.sqlite";
    const fs::path live = folder.path / "zida.sqlite";
    std::ofstream(backup, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    if (!persistence::Backups::restore(backup, live)) return 0;
    // The next launch opens what was restored: a database like the one it makes itself, SQL and
    // all, with sound pages.
    auto db = persistence::AppDatabase::open(live);
    fuzz::require(db.has_value(), "a restored database opens");
    fuzz::require(schemaOf(live) == made, "a restored database has the schema the program makes");
    fuzz::require(passesIntegrityCheck(live), "a restored database passes the integrity check");
    fuzz::requireUsable(**db);
    return 0;
}
