#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace kobble::service::program {

// Moves every row of the SQLite store `from` (the service stopped) into the empty PostgreSQL
// database `to`, in one transaction there, and checks each table's count against the file's
// before it commits. The file is opened read-only and nothing is written beside it. Answers what
// it moved, one count a table ("moved 12 households, 30 friendships, ..."), or why it moved
// nothing. No message repeats `to`, which may hold a password.
[[nodiscard]] std::expected<std::string, std::string> migrateStore(const std::filesystem::path& from,
                                                                   const std::string& to);

} // namespace kobble::service::program
