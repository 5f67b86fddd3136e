/*
 * Classifies SQLite result codes and turns any store failure into one log line. describe visits
 * the variant and prefixes most kinds with their origin; a PersistenceError keeps its user
 * sentence.
 */
#include "persistence/database/StoreError.hpp"

#include <sqlite3.h>

namespace kobble::persistence {

// These compare the primary code. An extended code such as SQLITE_READONLY_DBMOVED (1032) would
// not equal SQLITE_READONLY (8).
bool DatabaseError::isCorrupt() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
bool DatabaseError::isDiskFull() const { return code == SQLITE_FULL; }
bool DatabaseError::isReadOnly() const { return code == SQLITE_READONLY; }

StoreError::StoreError(const StoreError&) = default;
StoreError::StoreError(StoreError&&) noexcept = default;
StoreError& StoreError::operator=(const StoreError&) = default;
StoreError& StoreError::operator=(StoreError&&) noexcept = default;
StoreError::~StoreError() = default;
bool StoreError::operator==(const StoreError&) const = default;

std::string StoreError::describe() const {
    // One overload for each alternative and no catch-all, so a type added to the variant does not
    // compile until it is described here, unless it converts to one of these.
    struct Describe {
        std::string operator()(const PersistenceError& e) const {
            return e.reason.empty() ? e.description() : e.description() + " (" + e.reason + ")";
        }
        std::string operator()(const DatabaseError& e) const {
            return "database error " + std::to_string(e.extendedCode) + ": " + e.message;
        }
        std::string operator()(const core::DecodeError& e) const { return "JSON: " + e.describe(); }
        std::string operator()(const std::error_code& e) const { return "file system: " + e.message(); }
        std::string operator()(SealError e) const { return "protected file: " + description(e); }
        std::string operator()(ImportError e) const { return "import: " + description(e); }
    };
    return std::visit(Describe{}, detail);
}

} // namespace kobble::persistence
