#pragma once

#include "core/codec/DecodeError.hpp"
#include "persistence/database/PersistenceError.hpp"
#include "persistence/exchange/ImportError.hpp"
#include "persistence/sealed/SealError.hpp"

#include <expected>
#include <string>
#include <system_error>
#include <variant>

namespace kobble::persistence {

// What SQLite reported: its primary and extended result codes and message.
struct [[nodiscard]] DatabaseError {
    int code = 0;
    int extendedCode = 0;
    std::string message;

    // The file is damaged or is not a database at all.
    bool isCorrupt() const;
    // The disk (or the database's largest size) took no more pages.
    bool isDiskFull() const;
    // The file, or its folder, cannot be written.
    bool isReadOnly() const;

    bool operator==(const DatabaseError&) const = default;
};

// Every failure of a store operation: a check of stored contents (PersistenceError), the
// database's own error, a JSON text that does not encode or decode, the file system's error, a
// protected file that does not open, or a document that is not an export. The first and the last
// two are meant for the user; the others pass through unchanged.
struct [[nodiscard]] StoreError {
    std::variant<PersistenceError, DatabaseError, core::DecodeError, std::error_code, SealError, ImportError> detail;

    StoreError(PersistenceError e) : detail(std::move(e)) {}
    StoreError(DatabaseError e) : detail(std::move(e)) {}
    StoreError(core::DecodeError e) : detail(std::move(e)) {}
    StoreError(std::error_code e) : detail(e) {}
    StoreError(SealError e) : detail(e) {}
    StoreError(ImportError e) : detail(e) {}
    // Out of line: every Result<T> copies and drops one, and the variant visits all its cases.
    StoreError(const StoreError&);
    StoreError(StoreError&&) noexcept;
    StoreError& operator=(const StoreError&);
    StoreError& operator=(StoreError&&) noexcept;
    ~StoreError();

    const PersistenceError* persistence() const { return std::get_if<PersistenceError>(&detail); }
    const DatabaseError* database() const { return std::get_if<DatabaseError>(&detail); }
    const core::DecodeError* json() const { return std::get_if<core::DecodeError>(&detail); }
    const std::error_code* file() const { return std::get_if<std::error_code>(&detail); }
    const SealError* sealError() const { return std::get_if<SealError>(&detail); }
    const ImportError* importError() const { return std::get_if<ImportError>(&detail); }

    // One line for logs.
    std::string describe() const;

    bool operator==(const StoreError&) const;
};

template <class T>
using Result = std::expected<T, StoreError>;

} // namespace kobble::persistence
