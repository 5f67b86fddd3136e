#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <string>

namespace kobble::persistence {

// A copy of a household database that could not be opened, made beside it before anything else
// happens and named after the moment ("zida.sqlite.damaged-20261218-043000"), so what is done
// later cannot lose it. A folder in the database's place is copied whole, and a write-ahead log
// goes with its database. Gives the copy's path, or why no copy could be made.
[[nodiscard]] std::expected<std::filesystem::path, std::string> keepAside(const std::filesystem::path& database,
                                                            std::chrono::system_clock::time_point now);

} // namespace kobble::persistence
