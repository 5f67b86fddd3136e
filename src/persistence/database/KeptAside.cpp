/*
 * Copies a database to a free name beside it and leaves the original in place. keepAside builds
 * the name from the UTC time, then copies either a whole folder or a single file with its log.
 * Copy errors come back as text through the error code.
 */
#include "persistence/database/KeptAside.hpp"

#include <ctime>

namespace kobble::persistence {

namespace fs = std::filesystem;

namespace {

std::string utcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// The first free name: a second failure within the same second must not meet the first copy.
fs::path freeName(const fs::path& database, const std::string& stamp) {
    const fs::path first = database.string() + ".damaged-" + stamp;
    fs::path name = first;
    std::error_code ignored;
    // Once the plain name is taken, the next ones tried end in "-2", then "-3". symlink_status
    // makes a dangling link count as taken too.
    for (int n = 2; fs::exists(fs::symlink_status(name, ignored)); ++n) name = first.string() + "-" + std::to_string(n);
    return name;
}

} // namespace

std::expected<fs::path, std::string> keepAside(const fs::path& database, std::chrono::system_clock::time_point now) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(database, error))) return std::unexpected("there is no file to copy");
    const fs::path copy = freeName(database, utcStamp(now));
    if (fs::is_directory(database, error)) {
        fs::copy(database, copy, fs::copy_options::recursive, error);
    } else {
        fs::copy_file(database, copy, fs::copy_options::none, error);
        const fs::path log = database.string() + "-wal";
        // The log takes the copy's full name plus "-wal", which is where SQLite looks for it when
        // the copy is opened.
        if (!error && fs::exists(log)) fs::copy_file(log, copy.string() + "-wal", fs::copy_options::none, error);
    }
    if (error) return std::unexpected(error.message());
    return copy;
}

} // namespace kobble::persistence
